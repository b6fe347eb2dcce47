# One place for the flags every target of ours gets. The presets CI runs
# turn warnings into errors.
option(TAVONES_WERROR "Treat warnings as errors" OFF)

function(tavones_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -ffp-contract=off)
  if(TAVONES_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
