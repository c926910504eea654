# Helpers every folder's CMakeLists uses: registering tests, one function per
# kind, and checking that a folder's sources are all listed.

# Every test runs with its data folder (where edits save their backups) in the
# build tree, never in the real home; tests that look at the backups point it
# at a fresh folder of their own (tests/support/TemporaryDataHome).
set(RELINKOR_TEST_DATA_HOME "XDG_DATA_HOME=${PROJECT_BINARY_DIR}/test-data-home")

# relinkor_gtest(TARGET name SOURCES ... [LIBRARIES ...] [DEFINITIONS ...])
# A GoogleTest executable whose tests CTest discovers one by one.
function(relinkor_gtest)
    cmake_parse_arguments(ARG "" "TARGET" "SOURCES;LIBRARIES;DEFINITIONS" ${ARGN})
    add_executable(${ARG_TARGET} ${ARG_SOURCES})
    target_link_libraries(${ARG_TARGET} PRIVATE ${ARG_LIBRARIES} GTest::gtest_main
                          relinkor_warnings)
    target_compile_definitions(${ARG_TARGET} PRIVATE ${ARG_DEFINITIONS})
    set_target_properties(${ARG_TARGET} PROPERTIES AUTOMOC OFF)
    gtest_discover_tests(${ARG_TARGET} DISCOVERY_TIMEOUT 60
                         PROPERTIES ENVIRONMENT "${RELINKOR_TEST_DATA_HOME}")
endfunction()

# relinkor_qt_test(NAME ctest.name TARGET exe SOURCES ... [LIBRARIES ...] [DEFINITIONS ...])
# A Qt Test executable, run headless as one CTest test.
function(relinkor_qt_test)
    cmake_parse_arguments(ARG "" "NAME;TARGET" "SOURCES;LIBRARIES;DEFINITIONS" ${ARGN})
    add_executable(${ARG_TARGET} ${ARG_SOURCES})
    target_link_libraries(${ARG_TARGET} PRIVATE ${ARG_LIBRARIES} Qt6::Test relinkor_warnings)
    target_compile_definitions(${ARG_TARGET} PRIVATE ${ARG_DEFINITIONS})
    add_test(NAME ${ARG_NAME} COMMAND ${ARG_TARGET})
    set_tests_properties(${ARG_NAME} PROPERTIES ENVIRONMENT
                         "QT_QPA_PLATFORM=offscreen;${RELINKOR_TEST_DATA_HOME}")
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
