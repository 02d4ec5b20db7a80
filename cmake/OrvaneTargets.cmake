# Helpers that give every library the same way of declaring its tests,
# fuzz targets and benchmarks, and of drawing its images at build time.

# orvane_add_tests(DIR <dir> PREFIX <name> LABEL <label> LIBS <libs...> [ENVIRONMENT <VAR=value>]
#                  [TIMEOUT <seconds>] [THREADS <patterns...>])
# Every <dir>/*Test.cpp is compiled into one GoogleTest executable per prefix
# and label, <prefix><Label>Tests (kelCoreUnitTests, orvaneGlTests): calls with
# the same prefix and label add their folders' tests to the same program. Each
# test is registered with CTest by name, <prefix>.<Suite>.<Test>, and runs in a
# process of its own. The environment is one entry, the same in every call of a
# program: test discovery passes the tests' properties on as a flat list, which
# would split several entries apart, and drops an empty one, so it comes last.
# TIMEOUT is the time in seconds after which CTest ends each of the program's
# tests as failed (ORVANE_TEST_TIMEOUT when not given), the same in every call
# of a program, scaled by the tree's ORVANE_TEST_SLOWDOWN.
# THREADS names the call's tests that run code on several threads, as
# GoogleTest filter patterns (<Suite>.* or <Suite>.<Test>): they are labelled
# threads as well as <label>. The target threadsTestPrograms builds the
# programs that hold them; the thread-sanitizer tree (ORVANE_TSAN) builds only
# that target and registers only the threads tests.
function(orvane_add_tests)
  cmake_parse_arguments(T "" "DIR;PREFIX;LABEL;ENVIRONMENT;TIMEOUT" "LIBS;THREADS" ${ARGN})
  if(ORVANE_FUZZ)
    return()
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${T_DIR}/*Test.cpp)
  if(NOT sources)
    return()
  endif()
  string(SUBSTRING ${T_LABEL} 0 1 first)
  string(SUBSTRING ${T_LABEL} 1 -1 rest)
  string(TOUPPER ${first} first)
  set(target ${T_PREFIX}${first}${rest}Tests)
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT ${ORVANE_TEST_TIMEOUT})
  endif()
  math(EXPR timeout "${T_TIMEOUT} * ${ORVANE_TEST_SLOWDOWN}")
  if(TARGET ${target})
    get_target_property(environment ${target} ORVANE_TEST_ENVIRONMENT)
    if(NOT "${environment}" STREQUAL "${T_ENVIRONMENT}")
      message(FATAL_ERROR "${target}: the tests of ${T_DIR} need the environment \"${T_ENVIRONMENT}\", "
        "the program's other tests \"${environment}\"")
    endif()
    get_target_property(programTimeout ${target} ORVANE_TEST_TIMEOUT)
    if(NOT programTimeout EQUAL timeout)
      message(FATAL_ERROR "${target}: the tests of ${T_DIR} end after ${timeout} s, "
        "the program's other tests after ${programTimeout} s")
    endif()
    target_sources(${target} PRIVATE ${sources})
    target_link_libraries(${target} PRIVATE ${T_LIBS})
  else()
    add_executable(${target} ${sources})
    set_target_properties(${target} PROPERTIES ORVANE_TEST_ENVIRONMENT "${T_ENVIRONMENT}" ORVANE_TEST_TIMEOUT ${timeout})
    # The tests' own code is not optimised: it drives the libraries, which
    # keep their tree's optimisation, and compiles in a quarter of the time
    # -O2 takes (the tests are most of what every tree compiles).
    target_compile_options(${target} PRIVATE -O0)
    target_link_libraries(${target} PRIVATE ${T_LIBS} orvaneTesting GTest::gmock GTest::gtest_main)
    if(ORVANE_SANITIZE)
      # The address sanitizer describes every global, string literals included, by its address:
      # position-independent, each description is a run-time relocation, a third of the program.
      target_link_options(${target} PRIVATE -no-pie)
      # Nor are they checked for null or misaligned member access: the libraries they drive
      # keep every check, and a null access of the tests' own is still reported, as the address
      # sanitizer's SEGV. Those two checks are most of the tests' instrumented code, each with a
      # record that the address sanitizer pads as a global of its own.
      target_compile_options(${target} PRIVATE -fno-sanitize=null,alignment)
    endif()
    if(ORVANE_SANITIZE AND T_LABEL STREQUAL "gl")
      target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/testing/GlDriverPin.cpp
        ${PROJECT_SOURCE_DIR}/testing/ThreadsEndBeforeLeakCheck.cpp)
    endif()
    if(NOT ORVANE_TSAN)
      # Every test but the threads tests of all the program's calls, which
      # are known once the whole tree is configured.
      set(threads_patterns "$<TARGET_PROPERTY:${target},ORVANE_THREADS_PATTERNS>")
      gtest_discover_tests(${target}
        TEST_PREFIX "${T_PREFIX}."
        TEST_FILTER "$<$<BOOL:${threads_patterns}>:-$<JOIN:${threads_patterns},:>>"
        DISCOVERY_TIMEOUT 60
        PROPERTIES LABELS ${T_LABEL} TIMEOUT ${timeout} ENVIRONMENT "${T_ENVIRONMENT}")
    endif()
  endif()
  if(T_THREADS)
    # Test discovery passes the tests' properties on as a flat list, which
    # would split the two labels apart: a file that CTest reads after the
    # discovered tests gives them both.
    get_property(earlier TARGET ${target} PROPERTY ORVANE_THREADS_PATTERNS)
    list(LENGTH earlier index)
    set(tests ${target}_threads${index})
    set_property(TARGET ${target} APPEND PROPERTY ORVANE_THREADS_PATTERNS ${T_THREADS})
    list(JOIN T_THREADS ":" filter)
    gtest_discover_tests(${target}
      TEST_PREFIX "${T_PREFIX}."
      TEST_FILTER "${filter}"
      TEST_LIST ${tests}
      DISCOVERY_TIMEOUT 60
      PROPERTIES TIMEOUT ${timeout} ENVIRONMENT "${T_ENVIRONMENT}")
    set(labels ${CMAKE_CURRENT_BINARY_DIR}/${tests}_labels.cmake)
    file(WRITE ${labels} "if(${tests})\n  set_tests_properties(\${${tests}} PROPERTIES LABELS \"${T_LABEL};threads\")\nendif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${labels})
    if(NOT TARGET threadsTestPrograms)
      add_custom_target(threadsTestPrograms)
    endif()
    add_dependencies(threadsTestPrograms ${target})
  endif()
endfunction()

# orvane_add_fuzzers(DIR <dir> LIBS <libs...>)
# Every <dir>/*Fuzz.cpp becomes one libFuzzer executable in <build>/fuzz/,
# built only in the fuzz tree.
function(orvane_add_fuzzers)
  cmake_parse_arguments(F "" "DIR" "LIBS" ${ARGN})
  if(NOT ORVANE_FUZZ)
    return()
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${F_DIR}/*Fuzz.cpp)
  foreach(source ${sources})
    get_filename_component(name ${source} NAME_WE)
    add_executable(${name} ${source})
    target_link_libraries(${name} PRIVATE ${F_LIBS})
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
  endforeach()
endfunction()

# orvane_add_osg_plugin(NAME <name> SOURCES <files...> LIBS <libs...>)
# A reader/writer plug-in of the scene graph: the module osgdb_<name>.so in
# the plug-in folder, loaded on demand for the extension <name>.
function(orvane_add_osg_plugin)
  cmake_parse_arguments(P "" "NAME" "SOURCES;LIBS" ${ARGN})
  set(target osgdb_${P_NAME})
  add_library(${target} MODULE ${P_SOURCES})
  target_link_libraries(${target} PRIVATE ${P_LIBS})
  set_target_properties(${target} PROPERTIES
    PREFIX ""
    LIBRARY_OUTPUT_DIRECTORY ${ORVANE_OSG_PLUGIN_DIR})
endfunction()

# orvane_add_extension(NAME <name> SOURCES <files...> LIBS <libs...> [OUTPUT_DIRECTORY <dir>])
# An extension library: a Qt plug-in module <name>.so with hidden symbols,
# staged in the install tree's extension folder unless another folder is
# given.
function(orvane_add_extension)
  cmake_parse_arguments(E "" "NAME;OUTPUT_DIRECTORY" "SOURCES;LIBS" ${ARGN})
  set(staged OFF)
  if(NOT E_OUTPUT_DIRECTORY)
    set(E_OUTPUT_DIRECTORY ${ORVANE_INSTALL_TREE}/lib/amd64-linux/extensions)
    set(staged ON)
  endif()
  add_library(${E_NAME} MODULE ${E_SOURCES})
  target_include_directories(${E_NAME} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${E_NAME} PRIVATE Qt5::Core ${E_LIBS})
  set_target_properties(${E_NAME} PROPERTIES
    PREFIX ""
    AUTOMOC ON
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON
    LIBRARY_OUTPUT_DIRECTORY ${E_OUTPUT_DIRECTORY})
  if(staged)
    orvane_stage_target(${E_NAME})
  endif()
endfunction()

# orvane_draw_images(SCRIPT <script> INTO <dir> OUTPUT <files...> [DEPENDS <files...>] COMMENT <text>
#                    [STAGED])
# Runs the image script <script> (relative to the calling folder) with the
# folder <dir> as its one argument; the script writes <files...> there. The
# drawing reruns when the script, the shared shapes and PNG writer of
# data/models/icons.py or one of the further DEPENDS changes. STAGED: <files...>
# are files of the install tree, whose manifest the drawing brings up to date.
# The calling folder finds Python 3's interpreter first.
function(orvane_draw_images)
  cmake_parse_arguments(D "STAGED" "SCRIPT;INTO;COMMENT" "OUTPUT;DEPENDS" ${ARGN})
  get_filename_component(script ${D_SCRIPT} ABSOLUTE)
  set(update "")
  if(D_STAGED)
    orvane_manifest_update(update ${D_OUTPUT})
  endif()
  add_custom_command(OUTPUT ${D_OUTPUT}
    COMMAND Python3::Interpreter ${script} ${D_INTO}
    ${update}
    DEPENDS ${script} ${PROJECT_SOURCE_DIR}/data/models/icons.py ${D_DEPENDS}
    COMMENT "${D_COMMENT}")
endfunction()

# orvane_compile_resource(<variable> <file.qrc>)
# Compiles the Qt resource file <file.qrc>, which an image drawing writes with the images it lists,
# into the source qrc_<name>.cpp of the calling folder's build tree, and sets <variable> to that
# source for a target to compile. <name> is the file's name without its extension, which names the
# resource's initialisation function for Q_INIT_RESOURCE. The compiling reruns when the drawing
# does, and rcc's first format, which records no file times, gives the same images the same source.
# The source is compiled on its own: every resource source defines the same static names. The
# calling folder finds Qt 5's Core first.
function(orvane_compile_resource variable qrc)
  get_filename_component(name ${qrc} NAME_WE)
  set(source ${CMAKE_CURRENT_BINARY_DIR}/qrc_${name}.cpp)
  add_custom_command(OUTPUT ${source}
    COMMAND Qt5::rcc --format-version 1 --name ${name} --output ${source} ${qrc}
    DEPENDS ${qrc}
    COMMENT "Compiling the resource ${name}"
    VERBATIM)
  set_source_files_properties(${source} PROPERTIES SKIP_AUTOGEN ON SKIP_UNITY_BUILD_INCLUSION ON)
  set(${variable} ${source} PARENT_SCOPE)
endfunction()
