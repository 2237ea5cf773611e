# Warnings are errors for our own code only; third-party headers come in as system headers.
# GCC 12 reports -Wrestrict inside std::string at -O2 for code that has no overlap
# (GCC bug 105329), so that warning alone stays a warning.
function(rc_warnings target)
  if(RC_FUZZ)
    # The harnesses are built with clang, whose warnings differ from the GCC build's.
    return()
  endif()
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
    -Wno-sign-conversion -Werror -Wno-error=restrict)
endfunction()

# A game folder is a static library of every source below it, seeing platform/, the game
# folders below it and the standard library. It is linked whole so that the behaviours'
# self-registration is never dropped.
function(rc_game_library folder)
  if(NOT IS_DIRECTORY ${CMAKE_SOURCE_DIR}/${folder})
    message(FATAL_ERROR "game folder ${folder}/ is listed in cmake/GameFolders.cmake but missing")
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  set(target rc_${folder})
  if(sources)
    add_library(${target} STATIC ${sources})
    target_link_libraries(${target} PUBLIC rc_platform)
    rc_warnings(${target})
  else()
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE rc_platform)
  endif()
  set_property(GLOBAL APPEND PROPERTY RC_GAME_LIBRARIES ${target})
endfunction()

# Links every game library whole, plus the engine that implements platform/.
function(rc_link_game target)
  get_property(libs GLOBAL PROPERTY RC_GAME_LIBRARIES)
  foreach(lib ${libs})
    get_target_property(kind ${lib} TYPE)
    if(kind STREQUAL "STATIC_LIBRARY")
      target_link_libraries(${target} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${lib}>")
    else()
      target_link_libraries(${target} PRIVATE ${lib})
    endif()
  endforeach()
  # The engine's own components (bodies, colliders, widgets …) register themselves too.
  target_link_libraries(${target} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,rc_engine>")
endfunction()
