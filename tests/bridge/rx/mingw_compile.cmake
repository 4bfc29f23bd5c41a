# Compiles the receiver core's Windows build (the Winsock files included) and the common library it
# links with the mingw-w64 cross compiler, syntax only: the Windows twins must not rot unseen.
# SRC and INC are lists of folders separated by '|'.
string(REPLACE "|" ";" src_dirs "${SRC}")
string(REPLACE "|" ";" inc_dirs "${INC}")
set(includes "")
foreach(dir IN LISTS src_dirs inc_dirs)
  list(APPEND includes -I${dir})
endforeach()
set(sources "")
foreach(dir IN LISTS src_dirs)
  file(GLOB found ${dir}/*.cpp)
  list(APPEND sources ${found})
endforeach()
foreach(src IN LISTS sources)
  if(src MATCHES "_posix\\.cpp$")
    continue()
  endif()
  execute_process(COMMAND ${CXX} -std=c++20 -Wall -Wextra -Werror -fsyntax-only ${includes} ${src}
                  RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "mingw-w64 compile failed: ${src}\n${err}")
  endif()
endforeach()
