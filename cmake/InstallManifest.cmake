# The manifest of the install tree, ${ORVANE_INSTALL_TREE}/manifest.sha: the SHA-512 digests of the
# staged files, which the installation tool's check compares with the tree. Each build step that
# stages files in the tree brings it up to date with them as its last command, so that building
# any target (the program alone, as scripts/run does) leaves it true; and the target
# orvaneManifest, in every default build, writes it whole whenever a staged file changed. The
# fuzz tree keeps no manifest.

# orvane_manifest_update(<variable> <files...>)
# Sets <variable> to the command (COMMAND and its arguments) that brings the manifest up to date
# with <files...>, files of the install tree that a custom command stages; the command goes last.
function(orvane_manifest_update variable)
  set(${variable} "" PARENT_SCOPE)
  if(ORVANE_FUZZ)
    return()
  endif()
  set(${variable} COMMAND ${CMAKE_COMMAND} -DTREE=${ORVANE_INSTALL_TREE}
    -P ${PROJECT_SOURCE_DIR}/cmake/WriteInstallManifest.cmake -- ${ARGN} PARENT_SCOPE)
  set_property(GLOBAL APPEND PROPERTY ORVANE_STAGED_FILES ${ARGN})
endfunction()

# orvane_stage_target(<target>)
# The library or program <target> is built into the install tree: its build brings the manifest
# up to date with its file.
function(orvane_stage_target target)
  orvane_manifest_update(update $<TARGET_FILE:${target}>)
  if(update)
    add_custom_command(TARGET ${target} POST_BUILD ${update} VERBATIM)
  endif()
  set_target_properties(${target} PROPERTIES ORVANE_STAGED ON)
endfunction()

# orvane_add_install_manifest()
# The target orvaneManifest, which depends on every staged file and runs after every target of
# the default build (tests and benchmarks aside). Every target whose output folder is in the tree
# must have been named to orvane_stage_target.
function(orvane_add_install_manifest)
  get_property(staged GLOBAL PROPERTY ORVANE_STAGED_FILES)
  add_custom_command(OUTPUT ${ORVANE_INSTALL_TREE}/manifest.sha
    COMMAND ${CMAKE_COMMAND} -DTREE=${ORVANE_INSTALL_TREE} -P ${PROJECT_SOURCE_DIR}/cmake/WriteInstallManifest.cmake
    DEPENDS ${staged} ${PROJECT_SOURCE_DIR}/cmake/WriteInstallManifest.cmake
    COMMENT "Writing the manifest of ${ORVANE_INSTALL_TREE}"
    VERBATIM)
  add_custom_target(orvaneManifest ALL DEPENDS ${ORVANE_INSTALL_TREE}/manifest.sha)
  set(pending ${PROJECT_SOURCE_DIR})
  while(pending)
    list(POP_FRONT pending dir)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    list(APPEND pending ${subdirs})
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target ${targets})
      get_target_property(type ${target} TYPE)
      if(type STREQUAL "INTERFACE_LIBRARY")
        continue()
      endif()
      get_target_property(staging ${target} ORVANE_STAGED)
      foreach(property RUNTIME_OUTPUT_DIRECTORY LIBRARY_OUTPUT_DIRECTORY)
        get_target_property(folder ${target} ${property})
        cmake_path(IS_PREFIX ORVANE_INSTALL_TREE "${folder}" NORMALIZE inTree)
        if(inTree AND NOT staging)
          message(FATAL_ERROR "${target} is built into ${folder}: name it to orvane_stage_target")
        endif()
      endforeach()
      get_target_property(excluded ${target} EXCLUDE_FROM_ALL)
      if(NOT excluded AND NOT target MATCHES "(Tests|Bench|^orvaneManifest)$")
        add_dependencies(orvaneManifest ${target})
      endif()
    endforeach()
  endwhile()
endfunction()
