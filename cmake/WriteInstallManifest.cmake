# Writes <TREE>/manifest.sha: the SHA-512 digest of every file of the install tree in the format
# of sha512sum ("<digest>  <path relative to the tree>"), in ascending order of path. Folders
# reached through a symbolic link are not entered, as the installation check does not enter them.
# Given the files that a build step has just staged (after --), it reads only those, and keeps the
# manifest's other lines as they stand: the other steps, running side by side, may be linking
# their files again just then (a file that is being linked may be missing for a moment), and each
# brings the manifest up to date with its own when it is done. Without them it reads every file,
# which only the step that runs after every staging step does. One run at a time holds the lock
# beside the tree. The file is replaced only when its content changes, as is the list of the
# files' modes beside it.
# Usage: cmake -DTREE=<install tree> -P WriteInstallManifest.cmake [-- <staged file>...]
cmake_minimum_required(VERSION 3.25)
file(LOCK ${TREE}.manifest-lock GUARD PROCESS)
set(reading "")
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(index RANGE ${last})
  if(DEFINED separator)
    file(RELATIVE_PATH entry ${TREE} "${CMAKE_ARGV${index}}")
    list(APPEND reading ${entry})
  elseif("${CMAKE_ARGV${index}}" STREQUAL "--")
    set(separator ${index})
  endif()
endforeach()

# Replaces <file> with <content> where they differ, through a file beside it.
function(replace_if_changed file content)
  file(WRITE ${file}.part "${content}")
  file(COPY_FILE ${file}.part ${file} ONLY_IF_DIFFERENT)
  file(REMOVE ${file}.part)
endfunction()

# The digest of every listed file, and its mode (of the file a link names) for the tests' check that a
# run left the staged installation as built, beside the tree in <TREE>.modes: "<octal mode>  <path>",
# in the manifest's order. The manifest, in sha512sum's format, has no room for it.
set(entries "")
set(digests "")
set(modeEntries "")
set(modes "")
if(NOT DEFINED separator)
  file(GLOB_RECURSE reading LIST_DIRECTORIES false RELATIVE ${TREE} ${TREE}/*)
  list(FILTER reading EXCLUDE REGEX "^manifest\\.sha(\\.part)?$")
else()
  if(EXISTS ${TREE}/manifest.sha)
    file(STRINGS ${TREE}/manifest.sha lines)
    foreach(line ${lines})
      string(SUBSTRING "${line}" 0 128 digest)
      string(SUBSTRING "${line}" 130 -1 entry)
      if(NOT entry IN_LIST reading)
        list(APPEND entries ${entry})
        list(APPEND digests ${digest})
      endif()
    endforeach()
  endif()
  if(EXISTS ${TREE}.modes)
    file(STRINGS ${TREE}.modes lines)
    foreach(line ${lines})
      if(line MATCHES "^([0-7]+)  (.+)$" AND NOT CMAKE_MATCH_2 IN_LIST reading)
        list(APPEND modeEntries ${CMAKE_MATCH_2})
        list(APPEND modes ${CMAKE_MATCH_1})
      endif()
    endforeach()
  endif()
endif()
set(staged "")
foreach(entry ${reading})
  if(EXISTS ${TREE}/${entry} AND NOT IS_DIRECTORY ${TREE}/${entry})
    file(SHA512 ${TREE}/${entry} digest)
    list(APPEND entries ${entry})
    list(APPEND digests ${digest})
    list(APPEND staged ${entry})
  endif()
endforeach()
if(staged)
  execute_process(COMMAND stat --dereference "--format=%a  %n" -- ${staged} WORKING_DIRECTORY ${TREE}
    OUTPUT_VARIABLE statLines COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCHALL "[^\n]+" statLines "${statLines}")
  foreach(line ${statLines})
    string(REGEX MATCH "^([0-7]+)  (.+)$" line "${line}")
    list(APPEND modeEntries ${CMAKE_MATCH_2})
    list(APPEND modes ${CMAKE_MATCH_1})
  endforeach()
endif()

set(sorted ${entries})
list(SORT sorted)
set(manifest "")
set(modeLines "")
foreach(entry ${sorted})
  list(FIND entries ${entry} at)
  list(GET digests ${at} digest)
  string(APPEND manifest "${digest}  ${entry}\n")
  list(FIND modeEntries ${entry} at)
  if(at GREATER_EQUAL 0)
    list(GET modes ${at} mode)
    string(APPEND modeLines "${mode}  ${entry}\n")
  endif()
endforeach()
replace_if_changed(${TREE}/manifest.sha "${manifest}")
replace_if_changed(${TREE}.modes "${modeLines}")
