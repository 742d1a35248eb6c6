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

# One test executable per tests/ folder that holds *_test.cpp files. Every case is listed by name
# through gtest_discover_tests and gets a timeout, so that a stray modal dialog fails the case
# instead of hanging the run.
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
    gtest_discover_tests(${target}
      DISCOVERY_MODE PRE_TEST
      DISCOVERY_TIMEOUT 60
      PROPERTIES TIMEOUT 120)
  endforeach()
endfunction()
