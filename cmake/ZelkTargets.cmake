# The tree is split by folder, not by hand-kept lists: every source outside a ui/ folder (and outside
# src/platform/gui/) belongs to the Qt-free library; the rest to the Qt library. A Qt include in the
# Qt-free half therefore fails to compile, which keeps the split honest.

function(zelk_is_qt_path out path)
  if(path MATCHES "/ui/" OR path MATCHES "/platform/gui/" OR path MATCHES "/app/")
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()

# zelk_folder_library(<name> <folder>...): a static library of the object libraries of the named
# folders of src/ (each exactly one folder, e.g. core/problem; its subfolders are folders of their own).
# It carries the include root and what the folders link (libsodium; Qt for a folder of the Qt half;
# libcurl for the transfer layer).
function(zelk_folder_library name)
  add_library(${name} STATIC)
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  foreach(folder IN LISTS ARGN)
    string(MAKE_C_IDENTIFIER "${folder}" id)
    if(NOT TARGET zelk_dir_${id})
      message(FATAL_ERROR "zelk_folder_library(${name}): src/${folder} holds no sources")
    endif()
    target_sources(${name} PRIVATE $<TARGET_OBJECTS:zelk_dir_${id}>)
    get_target_property(uses zelk_dir_${id} INTERFACE_LINK_LIBRARIES)
    if(uses)
      target_link_libraries(${name} PUBLIC ${uses})
    endif()
  endforeach()
endfunction()

# One test executable per tests/ folder that holds *_test.cpp files.
#
# Each case is a ctest test of its own (one process a case, `ctest -R <case>`), with a timeout so that a
# stray modal dialog fails the case instead of hanging the run. With ZELK_TEST_SHARDS (the full run of
# scripts/test) ctest runs each executable as a few shards instead (googletest's own GTEST_TOTAL_SHARDS /
# GTEST_SHARD_INDEX), one process a shard: a sanitizer build spends about a second starting a process
# (registering the instrumented globals of a large static program, the leak scan at exit), which was most
# of a run of four thousand cases. Every case still gets a fresh home and program folder (the test
# environment makes them before each case); a shard that hangs is stopped by its timeout, and its log
# names the case that was running.
option(ZELK_TEST_SHARDS "Run each test program as a few shards instead of one process a case" OFF)

# About twenty-five test macros a shard, counted in the sources (a parametrised macro counts
# once, so its instances spread over the shards of its executable), at most twelve shards.
function(zelk_add_test_shards target sources)
  set(cases 0)
  foreach(src IN LISTS sources)
    file(STRINGS "${src}" macros REGEX "^(TEST|TEST_F|TEST_P|TYPED_TEST|TYPED_TEST_P)\\(")
    list(LENGTH macros n)
    math(EXPR cases "${cases} + ${n}")
  endforeach()
  math(EXPR shards "(${cases} + 24) / 25")
  if(shards LESS 1)
    set(shards 1)
  elseif(shards GREATER 12)
    set(shards 12)
  endif()
  math(EXPR last "${shards} - 1")
  foreach(i RANGE ${last})
    add_test(NAME ${target}/${i} COMMAND ${target})
    set_tests_properties(${target}/${i} PROPERTIES
      ENVIRONMENT "GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${i}"
      TIMEOUT 900)
  endforeach()
endfunction()

# One test executable per tests/ folder that holds *_test.cpp files (see above).
function(zelk_add_test_folders root)
  file(GLOB_RECURSE test_sources CONFIGURE_DEPENDS "${root}/*_test.cpp")
  set(folders "")
  foreach(src IN LISTS test_sources)
    get_filename_component(dir "${src}" DIRECTORY)
    list(APPEND folders "${dir}")
  endforeach()
  list(REMOVE_DUPLICATES folders)
  foreach(dir IN LISTS folders)
    file(RELATIVE_PATH rel "${root}" "${dir}")
    string(REPLACE "/" "_" name "${rel}")
    set(target "test_${name}")
    file(GLOB srcs CONFIGURE_DEPENDS "${dir}/*_test.cpp" "${dir}/*_fixture.cpp")
    add_executable(${target} ${srcs})
    # Four test sources are compiled as one: each repeats the parse and the sanitizer code generation of
    # googletest, Qt and the standard library, which was most of the build's time. A source whose own
    # helpers share a name with a neighbour's is built alone (ZELK_TESTS_BUILT_ALONE in tests/).
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 4)
    foreach(src IN LISTS srcs)
      file(RELATIVE_PATH src_rel "${root}" "${src}")
      if(src_rel IN_LIST ZELK_TESTS_BUILT_ALONE)
        set_source_files_properties("${src}" PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
      endif()
    endforeach()
    zelk_is_qt_path(is_qt "/${rel}/")
    if(is_qt)
      target_link_libraries(${target} PRIVATE zelk_test_support_gui)
      set_target_properties(${target} PROPERTIES AUTOMOC ON)
    else()
      target_link_libraries(${target} PRIVATE zelk_test_main)
    endif()
    # Tests that talk to the local test servers need the transfer layer.
    if(rel MATCHES "^(platform/net|update)(/|$)")
      target_link_libraries(${target} PRIVATE zelk_transfer)
    endif()
    if(ZELK_TEST_SHARDS)
      zelk_add_test_shards(${target} "${srcs}")
    else()
      gtest_discover_tests(${target}
        DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 60
        PROPERTIES TIMEOUT 120)
    endif()
  endforeach()
endfunction()
