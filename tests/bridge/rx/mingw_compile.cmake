# Compiles the receiver core's Windows build (the Winsock files included) with the mingw-w64 cross
# compiler, syntax only: the Windows twin of the socket layer must not rot unseen.
file(GLOB sources ${SRC}/*.cpp)
foreach(src IN LISTS sources)
  if(src MATCHES "_posix\\.cpp$")
    continue()
  endif()
  execute_process(COMMAND ${CXX} -std=c++20 -Wall -Wextra -Werror -fsyntax-only -I${SRC} -I${INC} ${src}
                  RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "mingw-w64 compile failed: ${src}\n${err}")
  endif()
endforeach()
