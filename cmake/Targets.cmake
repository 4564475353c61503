# The two kinds of target in this project. Sources are found by folder, so adding a file needs no edit here.

function(tandwick_sources target folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "EXCEPT" "")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    if(arg_EXCEPT)
        list(FILTER sources EXCLUDE REGEX "/${arg_EXCEPT}/")
    endif()
    if(NOT sources)
        file(CONFIGURE OUTPUT Empty.cpp CONTENT "")
        set(sources ${CMAKE_CURRENT_BINARY_DIR}/Empty.cpp)
    endif()
    target_sources(${target} PRIVATE ${sources})
    target_compile_options(${target} PRIVATE ${TANDWICK_SANITIZER_FLAGS})
    target_link_options(${target} PUBLIC ${TANDWICK_SANITIZER_FLAGS})
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <numeric>
        <optional> <ranges> <set> <span> <stdexcept> <string> <typeindex> <unordered_map> <variant> <vector>
        <boost/describe/enum.hpp> <boost/describe/enumerators.hpp> <fmt/format.h> <glm/glm.hpp>
        <glm/gtc/quaternion.hpp>)
endfunction()

# tandwick_layer(<target> <folder> [ON <layer>] [EXCEPT <subfolder>])
# A layer's objects are linked whole, because components register themselves and nothing else may mention them.
# CheckSources.cmake fails the build when a layer includes one above it.
function(tandwick_layer target folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "ON;EXCEPT" "")
    add_library(${target}Objects OBJECT)
    tandwick_sources(${target}Objects ${folder} EXCEPT "${arg_EXCEPT}")
    target_include_directories(${target}Objects PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target}Objects PUBLIC ${arg_ON})

    add_library(${target} INTERFACE)
    set(objects "$<FILTER:$<TARGET_OBJECTS:${target}Objects>,EXCLUDE,gch$>")
    target_link_libraries(${target} INTERFACE ${target}Objects ${objects} ${arg_ON})
endfunction()

# tandwick_executable(<target> <folder> <library>...)
function(tandwick_executable target folder)
    add_executable(${target})
    tandwick_sources(${target} ${folder})
    target_link_libraries(${target} PRIVATE ${ARGN})
    add_dependencies(${target} assets check-sources)
endfunction()
