# Helpers every folder's CMakeLists uses: registering tests, one function per
# kind, and checking that a folder's sources are all listed.

# Every test runs in a home of its own in the build tree, never in the real
# user's: HOME, XDG_DATA_HOME (where edits save their backups) and
# XDG_CONFIG_HOME (where the window keeps its settings) point into it. They
# are added to the environment CTest runs a test in (ENVIRONMENT_MODIFICATION),
# so a test that sets variables of its own keeps them. Tests that look at the
# backups point XDG_DATA_HOME at a fresh folder of their own
# (tests/support/TemporaryDataHome).
set(RELINKOR_TEST_HOME ${PROJECT_BINARY_DIR}/test-home)
file(MAKE_DIRECTORY ${RELINKOR_TEST_HOME}/data ${RELINKOR_TEST_HOME}/config)
set(RELINKOR_TEST_SANDBOX
    "HOME=set:${RELINKOR_TEST_HOME}"
    "XDG_DATA_HOME=set:${RELINKOR_TEST_HOME}/data"
    "XDG_CONFIG_HOME=set:${RELINKOR_TEST_HOME}/config")

# relinkor_sandbox_tests()
# Gives every test that the calling folder adds (with add_test or the helpers
# below) the test home, once the folder's CMakeLists is done. The helpers call
# it; a folder that only calls add_test calls it itself (the top-level
# CMakeLists fails the configuration when one does not).
function(relinkor_sandbox_tests)
    get_property(scheduled DIRECTORY PROPERTY RELINKOR_SANDBOXED)
    if(NOT scheduled)
        set_property(DIRECTORY PROPERTY RELINKOR_SANDBOXED TRUE)
        cmake_language(DEFER CALL relinkor_sandbox_folder_tests_now)
    endif()
endfunction()

function(relinkor_sandbox_folder_tests_now)
    get_property(tests DIRECTORY PROPERTY TESTS)
    if(tests)
        set_property(TEST ${tests} APPEND PROPERTY ENVIRONMENT_MODIFICATION
                     ${RELINKOR_TEST_SANDBOX})
    endif()
endfunction()

# relinkor_require_sandboxed_tests(DIRECTORY)
# Fails the configuration when a folder at or below DIRECTORY adds tests
# without relinkor_sandbox_tests().
function(relinkor_require_sandboxed_tests directory)
    get_property(tests DIRECTORY ${directory} PROPERTY TESTS)
    get_property(sandboxed DIRECTORY ${directory} PROPERTY RELINKOR_SANDBOXED)
    if(tests AND NOT sandboxed)
        message(FATAL_ERROR "${directory} adds tests that would run in the real home: "
                            "call relinkor_sandbox_tests() in its CMakeLists.txt")
    endif()
    get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
    foreach(subdirectory ${subdirectories})
        relinkor_require_sandboxed_tests(${subdirectory})
    endforeach()
endfunction()

# relinkor_gtest(TARGET name SOURCES ... [LIBRARIES ...] [DEFINITIONS ...])
# A GoogleTest executable whose tests CTest discovers one by one. The
# discovered tests get the test home from a file CTest reads after it has
# discovered them.
function(relinkor_gtest)
    cmake_parse_arguments(ARG "" "TARGET" "SOURCES;LIBRARIES;DEFINITIONS" ${ARGN})
    add_executable(${ARG_TARGET} ${ARG_SOURCES})
    target_link_libraries(${ARG_TARGET} PRIVATE ${ARG_LIBRARIES} GTest::gtest_main
                          relinkor_warnings)
    target_compile_definitions(${ARG_TARGET} PRIVATE ${ARG_DEFINITIONS})
    set_target_properties(${ARG_TARGET} PROPERTIES AUTOMOC OFF)
    gtest_discover_tests(${ARG_TARGET} DISCOVERY_TIMEOUT 60 TEST_LIST ${ARG_TARGET}_TESTS)
    set(sandbox ${CMAKE_CURRENT_BINARY_DIR}/${ARG_TARGET}_sandbox.cmake)
    file(WRITE ${sandbox}
         "if(${ARG_TARGET}_TESTS)\n"
         "  set_tests_properties(\${${ARG_TARGET}_TESTS} PROPERTIES ENVIRONMENT_MODIFICATION\n"
         "                       [==[${RELINKOR_TEST_SANDBOX}]==])\n"
         "endif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${sandbox})
    relinkor_sandbox_tests()
endfunction()

# relinkor_qt_test(NAME ctest.name TARGET exe SOURCES ... [LIBRARIES ...] [DEFINITIONS ...])
# A Qt Test executable, run headless as one CTest test.
function(relinkor_qt_test)
    cmake_parse_arguments(ARG "" "NAME;TARGET" "SOURCES;LIBRARIES;DEFINITIONS" ${ARGN})
    add_executable(${ARG_TARGET} ${ARG_SOURCES})
    target_link_libraries(${ARG_TARGET} PRIVATE ${ARG_LIBRARIES} Qt6::Test relinkor_warnings)
    target_compile_definitions(${ARG_TARGET} PRIVATE ${ARG_DEFINITIONS})
    add_test(NAME ${ARG_NAME} COMMAND ${ARG_TARGET})
    set_tests_properties(${ARG_NAME} PROPERTIES ENVIRONMENT_MODIFICATION
                         "QT_QPA_PLATFORM=set:offscreen")
    relinkor_sandbox_tests()
endfunction()

# relinkor_require_listed_sources()
# Fails the configuration when a .cpp or .h file of the calling folder is in
# no target of the folder, so that a new file cannot be left out unnoticed.
# Files that another folder builds are named after IGNORE; RECURSE also
# checks the folders below it (a library built from rooms).
function(relinkor_require_listed_sources)
    cmake_parse_arguments(ARG "RECURSE" "" "IGNORE" ${ARGN})
    set(glob GLOB)
    if(ARG_RECURSE)
        set(glob GLOB_RECURSE)
    endif()
    file(${glob} present RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS
         ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    get_property(targets DIRECTORY PROPERTY BUILDSYSTEM_TARGETS)
    set(listed ${ARG_IGNORE})
    foreach(target ${targets})
        get_target_property(sources ${target} SOURCES)
        if(sources)
            foreach(source ${sources})
                get_filename_component(absolute ${source} ABSOLUTE
                                       BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
                file(RELATIVE_PATH relative ${CMAKE_CURRENT_SOURCE_DIR} ${absolute})
                list(APPEND listed ${relative})
            endforeach()
        endif()
    endforeach()
    foreach(file ${present})
        if(NOT file IN_LIST listed)
            message(FATAL_ERROR "${CMAKE_CURRENT_SOURCE_DIR}/${file} is in no target: "
                                "list it in ${CMAKE_CURRENT_LIST_FILE}")
        endif()
    endforeach()
endfunction()
