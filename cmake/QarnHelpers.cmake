# Adds the listed folders (relative to the current source folder) in their order. A listed folder
# without a CMakeLists.txt is a configure error, so that a misspelt name cannot drop a folder from
# the build unnoticed. A folder that later work is still to create is marked by OPTIONAL before its
# name: it joins the build once it exists, and until then the configure step says that it is left out.
#   qarn_add_subdirectories(engine queue OPTIONAL capture)
function(qarn_add_subdirectories)
  set(optional FALSE)
  foreach(dir IN LISTS ARGN)
    if(dir STREQUAL "OPTIONAL")
      set(optional TRUE)
      continue()
    endif()
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    elseif(optional)
      file(RELATIVE_PATH shown ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/${dir})
      message(STATUS "Not built yet (no CMakeLists.txt): ${shown}")
    else()
      message(FATAL_ERROR "qarn_add_subdirectories: ${CMAKE_CURRENT_SOURCE_DIR}/${dir} has no CMakeLists.txt "
                          "(misspelt, or mark a folder that does not exist yet with OPTIONAL)")
    endif()
    set(optional FALSE)
  endforeach()
  if(optional)
    message(FATAL_ERROR "qarn_add_subdirectories: OPTIONAL at the end of the list names no folder")
  endif()
endfunction()

# Folders that need Qt are skipped in core-only builds.
function(qarn_requires_qt out)
  if(QARN_CORE_ONLY)
    set(${out} FALSE PARENT_SCOPE)
  else()
    set(${out} TRUE PARENT_SCOPE)
  endif()
endfunction()

# A GoogleTest program discovered by ctest. LABELS core marks tests that the sanitizer builds run.
#   qarn_add_gtest(NAME name SOURCES a.cpp b.cpp LIBS lib... [LABELS l...] [ENVIRONMENT K=V...])
function(qarn_add_gtest)
  cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS;LABELS;ENVIRONMENT" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main Threads::Threads)
  # The helpers every test may use (the event-loop wait among them).
  target_include_directories(${T_NAME} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
  if(WIN32)
    target_compile_options(${T_NAME} PRIVATE -include ${PROJECT_SOURCE_DIR}/tests/support/posix_env_win.h)
  endif()
  # An empty LABELS value would vanish from the list and turn the next word into the label.
  set(props "")
  if(T_LABELS)
    list(APPEND props LABELS "${T_LABELS}")
  endif()
  # The discovered tests' properties are passed on word by word, so a list of variables would
  # spread over several properties; the program is started through `cmake -E env` instead.
  if(T_ENVIRONMENT)
    set_property(TARGET ${T_NAME} PROPERTY CROSSCOMPILING_EMULATOR ${CMAKE_COMMAND} -E env ${T_ENVIRONMENT}
                                                                   ${CMAKE_CROSSCOMPILING_EMULATOR})
  endif()
  gtest_discover_tests(${T_NAME} DISCOVERY_TIMEOUT 60 PROPERTIES ${props})
endfunction()

# Compiles the translations of one program (i18n/<folder>/*.ts) and embeds them at ":/i18n/<code>.qm" in
# `target`; with LANGUAGES only those codes (a test that needs languages without a resource). Updating the
# .ts files from the sources (lupdate) is a developer step, never part of the build.
function(qarn_embed_translations target folder)
  cmake_parse_arguments(T "" "" "LANGUAGES" ${ARGN})
  if(T_LANGUAGES)
    set(ts_files)
    foreach(code IN LISTS T_LANGUAGES)
      list(APPEND ts_files ${PROJECT_SOURCE_DIR}/i18n/${folder}/${code}.ts)
    endforeach()
  else()
    file(GLOB ts_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/i18n/${folder}/*.ts)
  endif()
  if(NOT ts_files)
    return()
  endif()
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}_i18n)
  set_source_files_properties(${ts_files} PROPERTIES OUTPUT_LOCATION ${out})
  qt_add_lrelease(${target} TS_FILES ${ts_files} QM_FILES_OUTPUT_VARIABLE qm_files NO_GLOBAL_TARGET)
  qt_add_resources(${target} ${target}_translations PREFIX /i18n BASE ${out} FILES ${qm_files})
endfunction()
