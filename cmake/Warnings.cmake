# One place for the flags every target of ours gets.
function(tavones_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -ffp-contract=off)
endfunction()
