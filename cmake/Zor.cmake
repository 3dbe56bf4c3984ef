# Build helpers shared by every directory.

# zor_subdirectories(): adds each direct subfolder that has a CMakeLists.txt,
# so a new module needs no edit of its parent.
function(zor_subdirectories)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
       ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child}
       AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# zor_add_test(NAME name SOURCES ... [LIBS ...] [ENV ...] [LABELS ...])
# One GoogleTest program, run by CTest as one test.
function(zor_add_test)
  cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS;ENV;LABELS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  set_target_properties(${T_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  add_test(NAME ${T_NAME} COMMAND ${T_NAME})
  set(env "ZOR_SOURCE_DIR=${CMAKE_SOURCE_DIR}" "ZOR_BUILD_DIR=${CMAKE_BINARY_DIR}"
          "ZOR_FIXTURES=${CMAKE_SOURCE_DIR}/tests/fixtures" ${T_ENV})
  set_tests_properties(${T_NAME} PROPERTIES ENVIRONMENT "${env}")
  if(T_LABELS)
    set_tests_properties(${T_NAME} PROPERTIES LABELS "${T_LABELS}")
  endif()
endfunction()

# zor_add_plugin(NAME deliverable NAMESPACE ns SOURCES ...
#                [RESOURCES_DIR dir] [INFO_PLIST file] [DEFINES ...] [LIBS ...])
# Builds a plug-in bundle <build>/plugins/<NAME>.plugin/Contents/ with
# Info.plist, Resources/ and Linux/<NAME>.so. Every source is compiled inside
# the C++ namespace NAMESPACE (macro ZOR_PLUGIN_NS), so each plug-in holds
# its own copy of the control library and several load into one host.
function(zor_add_plugin)
  cmake_parse_arguments(P "" "NAME;NAMESPACE;RESOURCES_DIR;INFO_PLIST" "SOURCES;DEFINES;LIBS" ${ARGN})
  set(contents ${ZOR_PLUGIN_DIR}/${P_NAME}.plugin/Contents)
  add_library(${P_NAME} MODULE ${P_SOURCES})
  target_compile_definitions(${P_NAME} PRIVATE ZOR_PLUGIN_NS=${P_NAMESPACE} ${P_DEFINES})
  target_link_libraries(${P_NAME} PRIVATE zorplatform ${P_LIBS})
  set_target_properties(${P_NAME} PROPERTIES
    PREFIX "" OUTPUT_NAME ${P_NAME}
    LIBRARY_OUTPUT_DIRECTORY ${contents}/Linux
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  # Info.plist and Resources/ are copied whenever one of them changes, not
  # only when the code is relinked (an edited nib or strings table must reach
  # the bundle on the next build).
  set(copied "")
  if(P_INFO_PLIST)
    add_custom_command(OUTPUT ${contents}/Info.plist
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${P_INFO_PLIST} ${contents}/Info.plist
      DEPENDS ${P_INFO_PLIST})
    list(APPEND copied ${contents}/Info.plist)
  endif()
  if(P_RESOURCES_DIR)
    file(GLOB_RECURSE resources CONFIGURE_DEPENDS ${P_RESOURCES_DIR}/*)
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${P_NAME}.resources.stamp)
    add_custom_command(OUTPUT ${stamp}
      COMMAND ${CMAKE_COMMAND} -E copy_directory ${P_RESOURCES_DIR} ${contents}/Resources
      COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
      DEPENDS ${resources})
    list(APPEND copied ${stamp})
  endif()
  if(copied)
    add_custom_target(${P_NAME}_bundle_files DEPENDS ${copied})
    add_dependencies(${P_NAME} ${P_NAME}_bundle_files)
  endif()
endfunction()
