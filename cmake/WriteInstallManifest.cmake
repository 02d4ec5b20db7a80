# Writes <TREE>/manifest.sha: the SHA-512 digest of every file of the install tree in the format
# of sha512sum ("<digest>  <path relative to the tree>"), in ascending order of path. Folders
# reached through a symbolic link are not entered, as the installation check does not enter them.
# The file is replaced only when its content changes.
# Usage: cmake -DTREE=<install tree> -P WriteInstallManifest.cmake
cmake_policy(SET CMP0009 NEW)
file(GLOB_RECURSE entries LIST_DIRECTORIES false RELATIVE ${TREE} ${TREE}/*)
list(SORT entries)
set(manifest "")
foreach(entry ${entries})
  if(entry MATCHES "^manifest\\.sha(\\.part)?$" OR IS_DIRECTORY ${TREE}/${entry} OR NOT EXISTS ${TREE}/${entry})
    continue()
  endif()
  file(SHA512 ${TREE}/${entry} digest)
  string(APPEND manifest "${digest}  ${entry}\n")
endforeach()
file(WRITE ${TREE}/manifest.sha.part "${manifest}")
file(COPY_FILE ${TREE}/manifest.sha.part ${TREE}/manifest.sha ONLY_IF_DIFFERENT)
file(REMOVE ${TREE}/manifest.sha.part)
