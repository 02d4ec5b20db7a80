# Writes <TREE>/manifest.sha: the SHA-512 digest of every file of the install tree in the format
# of sha512sum ("<digest>  <path relative to the tree>"), in ascending order of path. Folders
# reached through a symbolic link are not entered, as the installation check does not enter them.
# Given the files that a build step has just staged (after --), it reads only those and keeps the
# manifest's other lines, but for files that are gone: the other steps, running side by side, may
# be writing their files still, and each brings the manifest up to date with its own when it is
# done. Without them it reads every file. One run at a time holds the lock beside the tree. The
# file is replaced only when its content changes, as is the list of the files' modes beside it.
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

set(entries "")
set(digests "")
if(NOT DEFINED separator)
  file(GLOB_RECURSE reading LIST_DIRECTORIES false RELATIVE ${TREE} ${TREE}/*)
  list(FILTER reading EXCLUDE REGEX "^manifest\\.sha(\\.part)?$")
elseif(EXISTS ${TREE}/manifest.sha)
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
foreach(entry ${reading})
  if(EXISTS ${TREE}/${entry} AND NOT IS_DIRECTORY ${TREE}/${entry})
    file(SHA512 ${TREE}/${entry} digest)
    list(APPEND entries ${entry})
    list(APPEND digests ${digest})
  endif()
endforeach()

set(sorted ${entries})
list(SORT sorted)
set(manifest "")
set(listed "")
foreach(entry ${sorted})
  if(EXISTS ${TREE}/${entry} AND NOT IS_DIRECTORY ${TREE}/${entry})
    list(FIND entries ${entry} at)
    list(GET digests ${at} digest)
    string(APPEND manifest "${digest}  ${entry}\n")
    list(APPEND listed ${entry})
  endif()
endforeach()
file(WRITE ${TREE}/manifest.sha.part "${manifest}")
file(COPY_FILE ${TREE}/manifest.sha.part ${TREE}/manifest.sha ONLY_IF_DIFFERENT)
file(REMOVE ${TREE}/manifest.sha.part)

# The mode of every listed file (of the file a link names), for the tests' check that a run left the
# staged installation as built, beside the tree in <TREE>.modes: "<octal mode>  <path>", in the
# manifest's order. The manifest, in sha512sum's format, has no room for it.
set(modes "")
if(listed)
  execute_process(COMMAND stat --dereference "--format=%a  %n" -- ${listed} WORKING_DIRECTORY ${TREE}
    OUTPUT_VARIABLE modes COMMAND_ERROR_IS_FATAL ANY)
endif()
file(WRITE ${TREE}.modes.part "${modes}")
file(COPY_FILE ${TREE}.modes.part ${TREE}.modes ONLY_IF_DIFFERENT)
file(REMOVE ${TREE}.modes.part)
