# RC_COMMIT: the commit this tree was configured from (git describe, or the short hash when
# no tag is reachable, "-dirty" for local changes); "unknown" outside a git checkout or
# without git.
set(RC_COMMIT unknown)
find_package(Git QUIET)
if(GIT_FOUND)
  execute_process(COMMAND ${GIT_EXECUTABLE} describe --always --dirty
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    OUTPUT_VARIABLE described OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE failed ERROR_QUIET)
  if(NOT failed AND described)
    set(RC_COMMIT ${described})
  endif()
endif()
