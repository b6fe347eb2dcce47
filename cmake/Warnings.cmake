# One place for the flags every target of ours gets. The presets CI runs
# turn warnings into errors.
option(TAVONES_WERROR "Treat warnings as errors" OFF)

function(tavones_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -ffp-contract=off)
  if(TAVONES_WERROR)
    # GCC's maybe-uninitialized misfires inside the standard library under
    # the sanitizers (std::regex at -O1), and MinGW GCC 12's restrict at -O3
    # inside std::string's operator+: they stay warnings.
    target_compile_options(${target} PRIVATE -Werror $<$<CXX_COMPILER_ID:GNU>:-Wno-error=maybe-uninitialized>
      $<$<CXX_COMPILER_ID:GNU>:-Wno-error=restrict>)
  endif()
endfunction()
