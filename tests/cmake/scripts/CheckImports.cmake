# Every Windows program we ship starts from its file alone: it imports only
# DLLs that Windows itself ships, none that would have to travel beside it
# (zlib1.dll, libstdc++-6.dll, libgcc_s_seh-1.dll, libwinpthread-1.dll, ...).
# -DOBJDUMP= the cross objdump, -DPROGRAMS= the programs, |-separated.
cmake_minimum_required(VERSION 3.25)
string(REPLACE "|" ";" PROGRAMS "${PROGRAMS}")
set(system_dlls
  kernel32 user32 gdi32 usp10 advapi32 shell32 comctl32 comdlg32 uxtheme msvcrt
  ole32 oleaut32 shlwapi version winmm ws2_32 imm32 mpr rpcrt4 crypt32 bcrypt)

foreach(program IN LISTS PROGRAMS)
  if(NOT EXISTS "${program}")
    message(SEND_ERROR "${program} was not built")
    continue()
  endif()
  execute_process(COMMAND "${OBJDUMP}" -p "${program}" OUTPUT_VARIABLE headers RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(SEND_ERROR "${OBJDUMP} cannot read ${program}")
    continue()
  endif()
  string(REGEX MATCHALL "DLL Name: [^\n]+" names "${headers}")
  if(NOT names)
    message(SEND_ERROR "${program} lists no imports: not a program objdump reads")
  endif()
  foreach(entry IN LISTS names)
    string(REGEX REPLACE "^DLL Name: " "" dll "${entry}")
    string(STRIP "${dll}" dll)
    string(TOLOWER "${dll}" dll)
    string(REGEX REPLACE "\\.dll$" "" base "${dll}")
    # The C runtime's API sets are Windows' own as well.
    if(base MATCHES "^api-ms-win-")
      continue()
    endif()
    if(NOT base IN_LIST system_dlls)
      message(SEND_ERROR "${program} imports ${dll}, which Windows does not ship")
    endif()
  endforeach()
endforeach()
