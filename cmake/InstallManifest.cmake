# orvane_add_install_manifest(<tree>)
# The target orvaneManifest writes <tree>/manifest.sha, the SHA-512 digests of the staged files
# that the installation tool's check compares with the tree. It runs in every default build,
# after every target of that build (tests and benchmarks aside), so that it sees each staged file.
function(orvane_add_install_manifest tree)
  add_custom_target(orvaneManifest ALL
    COMMAND ${CMAKE_COMMAND} -DTREE=${tree} -P ${PROJECT_SOURCE_DIR}/cmake/WriteInstallManifest.cmake
    COMMENT "Writing the manifest of ${tree}"
    VERBATIM)
  set(pending ${PROJECT_SOURCE_DIR})
  while(pending)
    list(POP_FRONT pending dir)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    list(APPEND pending ${subdirs})
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target ${targets})
      get_target_property(type ${target} TYPE)
      get_target_property(excluded ${target} EXCLUDE_FROM_ALL)
      if(NOT type STREQUAL "INTERFACE_LIBRARY" AND NOT excluded AND NOT target MATCHES "(Tests|Bench|^orvaneManifest)$")
        add_dependencies(orvaneManifest ${target})
      endif()
    endforeach()
  endwhile()
endfunction()
