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

# A test program's own sources are built to compile quickly: each line of a
# test runs once, so optimising it buys nothing, while GoogleTest's macros make
# -O2 the slowest part of the build. In an optimised tree they take -Og
# (debuggable, half the compile time); the code under test keeps the tree's
# flags. They share one precompiled header (GoogleTest and the standard
# headers most tests include), made once by the target zor-test-pch.
set(ZOR_TEST_PCH_HEADERS <gtest/gtest.h> <algorithm> <filesystem> <fstream> <functional> <map>
    <memory> <sstream> <string> <vector>)

function(zor_test_compile_flags target)
  target_compile_options(${target} PRIVATE $<$<CONFIG:RelWithDebInfo,Release,MinSizeRel>:-Og>)
endfunction()

# zor_test_pch(): the target that owns the shared precompiled header; a
# program whose flags match it (zor_add_test's) reuses the header.
function(zor_test_pch)
  set(source ${CMAKE_CURRENT_BINARY_DIR}/zor-test-pch.cpp)
  file(WRITE ${source} "int main() { return 0; }\n")
  add_executable(zor-test-pch ${source})
  set_target_properties(zor-test-pch PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  target_link_libraries(zor-test-pch PRIVATE GTest::gtest)
  zor_test_compile_flags(zor-test-pch)
  target_precompile_headers(zor-test-pch PRIVATE ${ZOR_TEST_PCH_HEADERS})
endfunction()

# zor_add_test(NAME name SOURCES ... [LIBS ...] [ENV ...] [LABELS ...])
# One GoogleTest program, run by CTest as one test.
function(zor_add_test)
  cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS;ENV;LABELS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  zor_test_compile_flags(${T_NAME})
  target_precompile_headers(${T_NAME} REUSE_FROM zor-test-pch)
  set_target_properties(${T_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  add_test(NAME ${T_NAME} COMMAND ${T_NAME})
  set(env "ZOR_SOURCE_DIR=${CMAKE_SOURCE_DIR}" "ZOR_BUILD_DIR=${CMAKE_BINARY_DIR}"
          "ZOR_FIXTURES=${CMAKE_SOURCE_DIR}/tests/fixtures" ${T_ENV})
  set_tests_properties(${T_NAME} PROPERTIES ENVIRONMENT "${env}")
  if(T_LABELS)
    set_tests_properties(${T_NAME} PROPERTIES LABELS "${T_LABELS}")
  endif()
endfunction()

# Tests that run several processes at once say how many (PROCESSORS), so
# `ctest -j N` keeps to N processors whatever runs beside them. The
# Ghostscript checks (tests/postscript) run this many checks side by side
# (ZOR_CHECK_JOBS, at most one per processor of the machine).
set(ZOR_CHECK_PROCESSORS 4)

# zor_check_properties(test): a Ghostscript check of tests/postscript: its
# processors, no sanitizer pass (it runs programs of the plain tree), and a
# time limit that guards against a hang only (such a check takes seconds
# alone and a few minutes on a machine busy with other work).
function(zor_check_properties test)
  set_tests_properties(${test} PROPERTIES LABELS "no-asan" TIMEOUT 1200
    PROCESSORS ${ZOR_CHECK_PROCESSORS} ENVIRONMENT "ZOR_CHECK_JOBS=${ZOR_CHECK_PROCESSORS}")
endfunction()

# zor_hidden_library(target): a static library of position-independent code
# built once and linked by plug-ins and tests (the control library, the
# QuillMark base layer, the scrambler, a panel's own sources). Its symbols
# are hidden, so a plug-in that links it keeps its copy to itself.
function(zor_hidden_library target)
  set_target_properties(${target} PROPERTIES
    POSITION_INDEPENDENT_CODE ON CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
endfunction()

# zor_add_plugin(NAME deliverable NAMESPACE ns SOURCES ...
#                [RESOURCES_DIR dir] [INFO_PLIST file] [DEFINES ...] [LIBS ...])
# Builds a plug-in bundle <build>/plugins/<NAME>.plugin/Contents/ with
# Info.plist, Resources/ and Linux/<NAME>.so. The plug-in's own sources are
# compiled inside the C++ namespace NAMESPACE (macro ZOR_PLUGIN_NS: the
# edition's decoration of its principal classes); the libraries it links
# (LIBS: the control library's archive, a panel's core archive) are built
# once. Symbols are hidden and a version script (cmake/plugin.map) exports
# the entry point alone, so several plug-ins load into one host, each with
# its own copy of the libraries' state.
function(zor_add_plugin)
  cmake_parse_arguments(P "" "NAME;NAMESPACE;RESOURCES_DIR;INFO_PLIST" "SOURCES;DEFINES;LIBS" ${ARGN})
  set(contents ${ZOR_PLUGIN_DIR}/${P_NAME}.plugin/Contents)
  add_library(${P_NAME} MODULE ${P_SOURCES})
  target_compile_definitions(${P_NAME} PRIVATE ZOR_PLUGIN_NS=${P_NAMESPACE} ${P_DEFINES})
  target_link_libraries(${P_NAME} PRIVATE zorplatform ${P_LIBS})
  set(map ${CMAKE_SOURCE_DIR}/cmake/plugin.map)
  target_link_options(${P_NAME} PRIVATE -Wl,--version-script=${map} -Wl,--exclude-libs,ALL)
  set_target_properties(${P_NAME} PROPERTIES
    PREFIX "" OUTPUT_NAME ${P_NAME}
    LIBRARY_OUTPUT_DIRECTORY ${contents}/Linux
    LINK_DEPENDS ${map}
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
  # Installed into the plug-in folder that pdehost searches by default: the
  # module through its target (so its run path is rewritten).
  zor_installs(installs)
  if(installs)
    set(dest "${ZOR_INSTALL_PLUGINDIR}/${P_NAME}.plugin/Contents")
    zor_install_runpath(${P_NAME} "${dest}/Linux")
    install(TARGETS ${P_NAME} LIBRARY DESTINATION "${dest}/Linux")
    zor_install_runpath_rewrite(${P_NAME} "${dest}/Linux")
    set_property(GLOBAL APPEND PROPERTY ZOR_INSTALLED_TARGETS ${P_NAME})
    # The rest of the bundle as built (Info.plist, Resources/, and whatever
    # the plug-in's own rules add to it).
    install(DIRECTORY "${contents}/" DESTINATION "${dest}" REGEX "/Contents/Linux$" EXCLUDE)
  endif()
endfunction()

# zor_add_panel_plugin(NAME deliverable CORE core NAMESPACE ns DATA dir
#                      SOURCES ... RESOURCES_DIR dir INFO_PLIST file [LIBS ...])
# The plug-in of a panel that only one edition has (the QuillMark line's):
# the panel's sources compiled once into the archive CORE, in the plug-in's
# namespace with the edition's data folder DATA on the include path, linked
# by the plug-in (whose own source is the folder's PlugIn.cpp, its principal
# object) and by the in-process tests. A panel family that several editions
# share is built with zor_edition_plugins instead.
function(zor_add_panel_plugin)
  cmake_parse_arguments(P "" "NAME;CORE;NAMESPACE;DATA;RESOURCES_DIR;INFO_PLIST" "SOURCES;LIBS" ${ARGN})
  add_library(${P_CORE} STATIC ${P_SOURCES})
  target_compile_definitions(${P_CORE} PUBLIC ZOR_PLUGIN_NS=${P_NAMESPACE})
  target_include_directories(${P_CORE} PUBLIC ${P_DATA} ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${P_CORE} PUBLIC ${P_LIBS} zorplatform Cups::cups)
  zor_hidden_library(${P_CORE})
  zor_add_plugin(NAME ${P_NAME} NAMESPACE ${P_NAMESPACE}
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/PlugIn.cpp
    RESOURCES_DIR ${P_RESOURCES_DIR}
    INFO_PLIST ${P_INFO_PLIST}
    LIBS ${P_CORE})
endfunction()

# zor_add_edition_plugin(NAME deliverable CORE core NAMESPACE ns DATA dir [LIBS ...])
# A panel plug-in of one edition. The panel family's sources are built once,
# for every edition, into the archive CORE; what an edition adds is data: its
# folder DATA holds the edition's record (read by the panel code at run
# time), Info.plist, Resources/ and PlugIn.cpp, the plug-in's principal
# object in the edition's namespace NAMESPACE, which hands the record to the
# family's code when the bundle is loaded.
function(zor_add_edition_plugin)
  cmake_parse_arguments(P "" "NAME;CORE;NAMESPACE;DATA" "LIBS" ${ARGN})
  zor_add_plugin(NAME ${P_NAME} NAMESPACE ${P_NAMESPACE}
    SOURCES ${P_DATA}/PlugIn.cpp
    RESOURCES_DIR ${P_DATA}/Resources
    INFO_PLIST ${P_DATA}/Info.plist
    LIBS ${P_CORE} ${P_LIBS})
  target_include_directories(${P_NAME} PRIVATE ${P_DATA} ${CMAKE_SOURCE_DIR})
endfunction()

# ---------------------------------------------------------------------------
# Editions. Each edition's folder PluginSource/<edition>/ holds Edition.h
# (the facts its plug-ins and prefilter share) and Edition.cmake, the list of
# the plug-ins it builds, read before any source folder is added. A panel
# family builds the plug-ins those lists name and names no edition itself.

# zor_edition(NAME code [NAMESPACE_STEM stem] PLUGINS panel[=namespace] ...
#             [TAKES panel=edition ...])
# The call in PluginSource/<code>/Edition.cmake: the edition builds a
# plug-in of each panel named, from its folder PluginSource/<code>/<panel>,
# with its classes in the namespace <stem><panel> (ZOR_PLUGIN_NS) unless the
# entry names its own. TAKES names a panel the edition builds none of, whose
# plug-in of another edition its printers take (its prefilter reads that
# edition's keys of the panel).
#
# What the printers of each edition take is kept for the dialog host, which
# warns of a bundle whose settings the printer's prefilter does not read:
# ZOR_EDITION_CODES lists the editions, ZOR_PRINTER_BUNDLES_<code> the
# bundles as <panel in lower case>-<edition>, the name the panel families
# give them.
function(zor_edition)
  cmake_parse_arguments(E "" "NAME;NAMESPACE_STEM" "PLUGINS;TAKES" ${ARGN})
  set_property(GLOBAL APPEND PROPERTY ZOR_EDITION_CODES ${E_NAME})
  foreach(entry ${E_PLUGINS})
    if(entry MATCHES "^([A-Za-z]+)=(.+)$")
      set(panel ${CMAKE_MATCH_1})
      set(namespace ${CMAKE_MATCH_2})
    else()
      set(panel ${entry})
      set(namespace ${E_NAMESPACE_STEM}${entry})
    endif()
    set_property(GLOBAL APPEND PROPERTY ZOR_EDITIONS_WITH_${panel} ${E_NAME})
    set_property(GLOBAL PROPERTY ZOR_EDITION_NAMESPACE_${E_NAME}_${panel} ${namespace})
    string(TOLOWER ${panel} family)
    set_property(GLOBAL APPEND PROPERTY ZOR_PRINTER_BUNDLES_${E_NAME} ${family}-${E_NAME})
  endforeach()
  foreach(entry ${E_TAKES})
    if(NOT entry MATCHES "^([A-Za-z]+)=([A-Za-z0-9]+)$")
      message(FATAL_ERROR "zor_edition(${E_NAME}): TAKES ${entry} is not panel=edition")
    endif()
    string(TOLOWER ${CMAKE_MATCH_1} family)
    set_property(GLOBAL APPEND PROPERTY ZOR_PRINTER_BUNDLES_${E_NAME} ${family}-${CMAKE_MATCH_2})
  endforeach()
endfunction()

# zor_read_editions(): reads every edition's list; called by the top
# CMakeLists.txt before the source folders.
function(zor_read_editions)
  file(GLOB lists CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/PluginSource/*/Edition.cmake)
  list(SORT lists)
  foreach(list_file ${lists})
    include(${list_file})
  endforeach()
endfunction()

# zor_edition_namespace(edition panel out): the namespace of the edition's
# plug-in of that panel, as its list gives it.
function(zor_edition_namespace edition panel out)
  get_property(namespace GLOBAL PROPERTY ZOR_EDITION_NAMESPACE_${edition}_${panel})
  if(NOT namespace)
    message(FATAL_ERROR "PluginSource/${edition}/Edition.cmake lists no ${panel} plug-in")
  endif()
  set(${out} ${namespace} PARENT_SCOPE)
endfunction()

# zor_edition_plugins(PANEL panel NAME prefix CORE core [LIBS ...] [EDITIONS out])
# A panel family's plug-ins: for each edition whose list names PANEL, the
# bundle <prefix>-<edition> from PluginSource/<edition>/<panel>
# (zor_add_edition_plugin). EDITIONS receives those editions, for steps of
# the family's own.
function(zor_edition_plugins)
  cmake_parse_arguments(P "" "PANEL;NAME;CORE;EDITIONS" "LIBS" ${ARGN})
  get_property(editions GLOBAL PROPERTY ZOR_EDITIONS_WITH_${P_PANEL})
  foreach(edition ${editions})
    zor_edition_namespace(${edition} ${P_PANEL} namespace)
    zor_add_edition_plugin(NAME ${P_NAME}-${edition} CORE ${P_CORE} NAMESPACE ${namespace}
      DATA ${CMAKE_SOURCE_DIR}/PluginSource/${edition}/${P_PANEL} LIBS ${P_LIBS})
  endforeach()
  if(P_EDITIONS)
    set(${P_EDITIONS} ${editions} PARENT_SCOPE)
  endif()
endfunction()

# ---------------------------------------------------------------------------
# Install layout, the way a Debian package lays the suite out. Every
# destination is relative to the install prefix (default /usr: cupsd runs
# filters only from its own ServerBin, and reads PPDs below /usr/share/ppd),
# so `cmake --install build --prefix P` and DESTDIR move the whole tree
# together and the relative run paths below stay true.
#   bin/pdehost                              the dialog host
#   <serverbin>/filter/prefilter-*           every prefilter
#   <libdir>/zor/lib*.so                     the private libraries (platform
#                                            and its module libraries)
#   <libdir>/zor/plugins/<name>.plugin/      every plug-in bundle
#   share/ppd/zor/*.ppd                      the sample PPDs
#   share/doc/zor/                           README.md, docs/ (and its pictures),
#                                            scripts/gs-print.sh
# Programs and plug-ins find the private libraries through a RUNPATH
# relative to where they are installed ($ORIGIN), never LD_LIBRARY_PATH.
# Targets defined under tests/ or bench/ are never installed.
if(CMAKE_INSTALL_PREFIX_INITIALIZED_TO_DEFAULT)
  set(CMAKE_INSTALL_PREFIX /usr CACHE PATH "Install prefix" FORCE)
endif()
include(GNUInstallDirs)

find_program(ZOR_CUPS_CONFIG cups-config)
set(zor_serverbin /usr/lib/cups)
if(ZOR_CUPS_CONFIG)
  execute_process(COMMAND ${ZOR_CUPS_CONFIG} --serverbin OUTPUT_VARIABLE zor_serverbin
                  OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE zor_rc)
  if(NOT zor_rc EQUAL 0 OR NOT zor_serverbin)
    set(zor_serverbin /usr/lib/cups)
  endif()
endif()
# CUPS lives under /usr: its folder is taken relative to the prefix, so the
# filters and the private libraries they find move together (DESTDIR,
# --prefix) and land in CUPS's own folder with the default prefix.
if(zor_serverbin MATCHES "^/usr/(.+)$")
  set(zor_serverbin ${CMAKE_MATCH_1})
endif()
set(ZOR_INSTALL_FILTERDIR "${zor_serverbin}/filter" CACHE STRING
    "Folder of the CUPS filters (relative to the prefix, or absolute)")
set(ZOR_INSTALL_PRIVLIBDIR "${CMAKE_INSTALL_LIBDIR}/zor" CACHE STRING
    "Private library folder (relative to the prefix, or absolute)")
set(ZOR_INSTALL_PLUGINDIR "${ZOR_INSTALL_PRIVLIBDIR}/plugins" CACHE STRING
    "Plug-in bundle folder that pdehost searches (relative to the prefix, or absolute)")
set(ZOR_INSTALL_PPDDIR "${CMAKE_INSTALL_DATAROOTDIR}/ppd/zor" CACHE STRING
    "Folder of the sample PPDs (relative to the prefix, or absolute)")
# The manifest of what an install put where (for uninstall), in the private
# library folder of the installed tree itself.
set(ZOR_INSTALL_MANIFEST "${ZOR_INSTALL_PRIVLIBDIR}/install-manifest.txt")
# No install may leave a folder writable by others, whatever the umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# zor_install_path(out dest): the full path of an install destination under
# the configured prefix.
function(zor_install_path out dest)
  if(IS_ABSOLUTE "${dest}")
    set(${out} "${dest}" PARENT_SCOPE)
  else()
    set(${out} "${CMAKE_INSTALL_PREFIX}/${dest}" PARENT_SCOPE)
  endif()
endfunction()

# Run paths. Never an empty entry (it means the current folder) nor one
# relative to the current folder. A library of ours finds its neighbours and
# companions in its own folder ($ORIGIN), in the build tree and installed.
# A program or plug-in finds the private libraries in the build tree through
# the absolute build library folder (a bundle copied elsewhere by a test
# still loads), installed through a path relative to itself. Such a target
# is linked with the build path, padded with "/" to the length of its
# installed path, and the install writes the installed path in its place
# (CMake's own rewrite would pad the build path with empty entries instead).
# Tests and benchmarks keep CMake's build run path.

# zor_install_runpath(target dest): the target, installed in dest, finds the
# private libraries through a run path relative to itself; call
# zor_install_runpath_rewrite(target dest) after its install(TARGETS).
function(zor_install_runpath target dest)
  zor_install_path(from "${dest}")
  zor_install_path(to "${ZOR_INSTALL_PRIVLIBDIR}")
  file(RELATIVE_PATH rel "${from}" "${to}")
  if(rel)
    set(installed "$ORIGIN/${rel}")
  else()
    set(installed "$ORIGIN")
  endif()
  set(built "${CMAKE_LIBRARY_OUTPUT_DIRECTORY}")
  string(LENGTH "${installed}" want)
  string(LENGTH "${built}" have)
  while(have LESS want)
    string(APPEND built "/")
    math(EXPR have "${have} + 1")
  endwhile()
  set_target_properties(${target} PROPERTIES BUILD_WITH_INSTALL_RPATH ON INSTALL_RPATH "${built}"
                        ZOR_INSTALLED_RPATH "${installed}")
endfunction()

# zor_install_runpath_rewrite(target dest): after the target's install rule,
# writes its installed run path into the installed copy (in place; the file
# keeps its time, so a second install finds it up to date).
function(zor_install_runpath_rewrite target dest)
  get_target_property(built ${target} INSTALL_RPATH)
  get_target_property(installed ${target} ZOR_INSTALLED_RPATH)
  if(built STREQUAL installed)
    return()
  endif()
  if(IS_ABSOLUTE "${dest}")
    set(dir "${dest}")
  else()
    set(dir "\${CMAKE_INSTALL_PREFIX}/${dest}")
  endif()
  install(CODE "file(RPATH_CHANGE FILE \"\$ENV{DESTDIR}${dir}/$<TARGET_FILE_NAME:${target}>\"
                     OLD_RPATH \"${built}\" NEW_RPATH \"${installed}\")")
endfunction()

# zor_installs(out): whether targets of the current folder are deliverables
# (not tests, test bundles or benchmarks).
function(zor_installs out)
  if(CMAKE_CURRENT_SOURCE_DIR MATCHES "^${CMAKE_SOURCE_DIR}/(tests|bench)(/|$)")
    set(${out} FALSE PARENT_SCOPE)
  else()
    set(${out} TRUE PARENT_SCOPE)
  endif()
endfunction()

# zor_install_program(TARGET t DESTINATION dest): a program; the private
# libraries it links are installed by zor_install_finish().
function(zor_install_program)
  cmake_parse_arguments(I "" "TARGET;DESTINATION" "" ${ARGN})
  zor_installs(installs)
  if(NOT installs)
    return()
  endif()
  zor_install_runpath(${I_TARGET} "${I_DESTINATION}")
  install(TARGETS ${I_TARGET} RUNTIME DESTINATION "${I_DESTINATION}")
  zor_install_runpath_rewrite(${I_TARGET} "${I_DESTINATION}")
  set_property(GLOBAL APPEND PROPERTY ZOR_INSTALLED_TARGETS ${I_TARGET})
endfunction()

# Installed first: note the folders this install creates (those that do not
# exist yet), so that uninstall removes them and no folder that was there.
set(ZOR_DESTS ${CMAKE_INSTALL_BINDIR} ${ZOR_INSTALL_FILTERDIR} ${ZOR_INSTALL_PRIVLIBDIR}
    ${ZOR_INSTALL_PLUGINDIR} ${ZOR_INSTALL_PPDDIR} ${CMAKE_INSTALL_DOCDIR})
string(CONFIGURE [[
  set(ZOR_CREATED_DIRS "")
  foreach(zor_dest @ZOR_DESTS@)
    if(NOT IS_ABSOLUTE "${zor_dest}")
      set(zor_dest "${CMAKE_INSTALL_PREFIX}/${zor_dest}")
    endif()
    set(zor_top "")
    while(NOT EXISTS "$ENV{DESTDIR}${zor_dest}" AND NOT zor_dest STREQUAL "/")
      set(zor_top "${zor_dest}")
      get_filename_component(zor_dest "${zor_dest}" DIRECTORY)
    endwhile()
    if(zor_top)
      list(APPEND ZOR_CREATED_DIRS "${zor_top}")
    endif()
  endforeach()
]] zor_code @ONLY)
install(CODE "${zor_code}")

# zor_linked_shared_libraries(out targets...): every shared library of the
# project that the targets link or load, directly or through static and
# interface libraries or through each other.
function(zor_linked_shared_libraries out)
  set(todo ${ARGN})
  set(seen "")
  set(shared "")
  while(todo)
    list(POP_FRONT todo t)
    get_target_property(aliased ${t} ALIASED_TARGET)
    if(aliased)
      set(t ${aliased})
    endif()
    if(t IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${t})
    get_target_property(imported ${t} IMPORTED)
    if(imported)
      continue()
    endif()
    get_target_property(type ${t} TYPE)
    if(type STREQUAL "SHARED_LIBRARY")
      list(APPEND shared ${t})
    endif()
    set(deps "")
    # ZOR_LOADED_LIBRARIES: libraries a target loads at run time (dlopen).
    foreach(prop LINK_LIBRARIES INTERFACE_LINK_LIBRARIES ZOR_LOADED_LIBRARIES)
      get_target_property(list ${t} ${prop})
      if(list)
        list(APPEND deps ${list})
      endif()
    endforeach()
    foreach(d ${deps})
      if(d MATCHES "^\\$<LINK_ONLY:([^>]+)>$")
        set(d ${CMAKE_MATCH_1})
      endif()
      if(TARGET "${d}")
        list(APPEND todo ${d})
      endif()
    endforeach()
  endwhile()
  set(${out} ${shared} PARENT_SCOPE)
endfunction()

# zor_install_finish(): called once at the end of the top CMakeLists.txt,
# after every deliverable: installs the private libraries the programs and
# plug-ins link (whatever modules the platform layer is split into), each
# finding its neighbours through $ORIGIN, the sample PPDs and documents,
# writes the manifest, and adds the target `uninstall`.
function(zor_install_finish)
  get_property(deliverables GLOBAL PROPERTY ZOR_INSTALLED_TARGETS)
  zor_linked_shared_libraries(libraries ${deliverables})
  foreach(lib ${libraries})
    # The same folder in the build tree and installed.
    set_target_properties(${lib} PROPERTIES BUILD_WITH_INSTALL_RPATH ON INSTALL_RPATH "$ORIGIN")
    install(TARGETS ${lib} LIBRARY DESTINATION "${ZOR_INSTALL_PRIVLIBDIR}" NAMELINK_SKIP)
  endforeach()
  file(GLOB ppds CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/samples/*.ppd)
  install(FILES ${ppds} DESTINATION "${ZOR_INSTALL_PPDDIR}")
  file(GLOB docs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/docs/*.md)
  install(FILES ${CMAKE_SOURCE_DIR}/README.md DESTINATION "${CMAKE_INSTALL_DOCDIR}")
  install(FILES ${docs} DESTINATION "${CMAKE_INSTALL_DOCDIR}/docs")
  # What the documents show and point to, where their relative paths lead:
  # the panels' pictures and the Ghostscript helper (a document, run with sh).
  file(GLOB pictures CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/docs/pictures/*.png)
  install(FILES ${pictures} DESTINATION "${CMAKE_INSTALL_DOCDIR}/docs/pictures")
  install(FILES ${CMAKE_SOURCE_DIR}/scripts/gs-print.sh DESTINATION "${CMAKE_INSTALL_DOCDIR}/scripts")
  install(CODE "set(ZOR_MANIFEST \"${ZOR_INSTALL_MANIFEST}\")")
  install(SCRIPT ${CMAKE_SOURCE_DIR}/cmake/ZorManifest.cmake)
  # What an install needs built, and nothing else (no test, no benchmark):
  # `make install` builds this target, then installs.
  add_custom_target(deliverables)
  add_dependencies(deliverables ${deliverables} ${libraries})
  configure_file(${CMAKE_SOURCE_DIR}/cmake/zor-uninstall.cmake.in
                 ${CMAKE_BINARY_DIR}/zor-uninstall.cmake @ONLY)
  add_custom_target(uninstall COMMAND ${CMAKE_COMMAND} -P ${CMAKE_BINARY_DIR}/zor-uninstall.cmake)
endfunction()
