# Rules that the compiler cannot check. Run as: cmake -DSOURCES=<src folder> -P CheckSources.cmake
cmake_policy(SET CMP0007 NEW)

function(forbid layer above)
    execute_process(COMMAND grep -rnE "#include \"(${above})/" ${layer} ${ARGN}
                    WORKING_DIRECTORY ${SOURCES} OUTPUT_VARIABLE found ERROR_QUIET)
    if(found)
        message(FATAL_ERROR "Includes must point down a layer:\n${found}")
    endif()
endfunction()

forbid(Engine "Platform|Modules|Game")
forbid(Platform "Modules|Game")
forbid(Modules "Game")
forbid(Game "Game/Debug|Modules/DebugMenu" --exclude-dir=Debug)

# Inside the game, the folders of rules and services sit below the scenes that show them, so that a rule runs, and is
# tested, without a screen. What a rule and a scene share lives in the rule's folder; a rule that has news posts an
# event, or emits a signal, for the scenes to act on. The level importer builds scenes' elements, and the skin appliers
# dress them, so those two sit above the scenes, as do Shareables and Startup, which are not listed.
set(rule_folders GameProgress Play Events Services Orvane Analytics Skins Audio Tutorial API Notifications Levels)
set(above_scenes Game/Levels/LevelImport/ Game/Skins/Appliers/)

list(TRANSFORM rule_folders PREPEND Game/)
execute_process(COMMAND grep -rnE "#include \"Game/Scenes/" ${rule_folders}
                WORKING_DIRECTORY ${SOURCES} OUTPUT_VARIABLE found ERROR_QUIET)
string(REPLACE "\n" ";" found "${found}")
foreach(folder ${above_scenes})
    list(FILTER found EXCLUDE REGEX "^${folder}")
endforeach()
list(FILTER found EXCLUDE REGEX "^$")
if(found)
    list(JOIN found "\n" found)
    message(FATAL_ERROR "Rules and services include nothing from Game/Scenes: move what they share down to the rule's "
                        "folder, or post an event for the scene to act on:\n${found}")
endif()

# What the menu and the level's scene both use lives in Game/Scenes/Shared, which includes neither of them, so that
# each scene's folder reads as its own.
execute_process(COMMAND grep -rnE "#include \"Game/Scenes/(Menu|Gameplay)/" Game/Scenes/Shared
                WORKING_DIRECTORY ${SOURCES} OUTPUT_VARIABLE found ERROR_QUIET)
if(found)
    message(FATAL_ERROR "Game/Scenes/Shared includes neither scene: move what it needs into it:\n${found}")
endif()

# GCC 12 can lay out a coroutine's frame wrongly when it waits inside a condition (its bug 106188).
execute_process(COMMAND grep -rnE "\\b(if|while|switch) \\(.*\\bco_await\\b" . ../tests ../tools --include=*.h --include=*.cpp
                WORKING_DIRECTORY ${SOURCES} OUTPUT_VARIABLE found ERROR_QUIET)
if(found)
    message(FATAL_ERROR "Await into a variable first, then test it:\n${found}")
endif()
