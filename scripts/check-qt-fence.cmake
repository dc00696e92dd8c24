# Proves that the build keeps Qt out of the window and the engine: every source of window/ and
# engine/ is compiled again, with exactly the command the build uses for it, once with a probe
# that includes a Qt header instead of its own text, which must fail for want of that header, and
# once with a probe that includes a standard header, which must compile, so the failure is the
# fence and not a broken command.
# Usage: cmake -DBUILD_DIR=<build tree> -DSOURCE_DIR=<source tree> -P check-qt-fence.cmake
cmake_minimum_required(VERSION 3.25)

file(READ "${BUILD_DIR}/compile_commands.json" database)
string(JSON count LENGTH "${database}")
set(probes "${BUILD_DIR}/qt-fence")
file(MAKE_DIRECTORY "${probes}")
file(WRITE "${probes}/widgets.cpp" "#include <QWidget>\n")
file(WRITE "${probes}/core.cpp" "#include <QtCore/QString>\n")
file(WRITE "${probes}/standard.cpp" "#include <string>\n")

set(checked 0)
set(failures "")
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
    string(JSON file GET "${database}" ${i} file)
    if(NOT file MATCHES "^${SOURCE_DIR}/(window|engine)/")
        continue()
    endif()
    string(JSON directory GET "${database}" ${i} directory)
    string(JSON command GET "${database}" ${i} command)
    separate_arguments(arguments UNIX_COMMAND "${command}")
    # Drop the output and the source; keep every flag, include path and definition.
    set(flags "")
    set(skip FALSE)
    foreach(argument IN LISTS arguments)
        if(skip)
            set(skip FALSE)
        elseif(argument MATCHES "^-(o|c|MF|MT|MQ)$")
            set(skip TRUE)
        elseif(NOT argument MATCHES "^-MD$|^-MMD$" AND NOT argument STREQUAL file)
            list(APPEND flags "${argument}")
        endif()
    endforeach()
    foreach(probe widgets core standard)
        execute_process(COMMAND ${flags} -fsyntax-only "${probes}/${probe}.cpp"
                        WORKING_DIRECTORY "${directory}" RESULT_VARIABLE result
                        OUTPUT_VARIABLE output ERROR_VARIABLE output)
        if(probe STREQUAL "standard")
            if(NOT result EQUAL 0)
                string(APPEND failures "${file}: its own command does not compile a probe:\n${output}\n")
            endif()
        elseif(result EQUAL 0 OR NOT output MATCHES "No such file or directory|file not found")
            string(APPEND failures "${file}: a Qt include (${probe}) is not refused:\n${output}\n")
        endif()
    endforeach()
    math(EXPR checked "${checked} + 1")
endforeach()

if(checked EQUAL 0)
    message(FATAL_ERROR "no source of window/ or engine/ in ${BUILD_DIR}/compile_commands.json")
endif()
if(failures)
    message(FATAL_ERROR "${failures}")
endif()
message(STATUS "Qt is out of reach of all ${checked} sources of window/ and engine/")
