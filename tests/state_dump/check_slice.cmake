# Runs a slice of the state dump (English, the main window and the text table, one example's
# results) and checks that it wrote what a full dump holds of them.
file(REMOVE_RECURSE ${OUT})
foreach(run "--run=start;--language=0;--parts=text-table,main-window"
            "--run=results;--projects=glass_6mm")
  execute_process(COMMAND ${TOOL} ${OUT} ${run} RESULT_VARIABLE status ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "orvel_state_dump ${run} failed (${status}):\n${errors}")
  endif()
endforeach()

function(expect_line file line)
  if(NOT EXISTS ${OUT}/${file})
    message(FATAL_ERROR "the dump has no ${file}")
  endif()
  file(STRINGS ${OUT}/${file} found REGEX "^${line}$")
  if(NOT found)
    message(FATAL_ERROR "${file} lacks the line: ${line}")
  endif()
endfunction()

expect_line(start/english-iso-metric/text-table.txt "A txtThickness \"Thickness *\"")
expect_line(start/english-iso-metric/main-window/everything.txt "Form1 TForm1 shown")
expect_line(start/english-iso-metric/main-window/views/glazing-0.txt "Form1 TForm1 shown")
expect_line(results/iso-metric/engine/data/examples/glass_6mm.txt "== glazing")
expect_line(results/iso-metric/window/data/examples/glass_6mm.txt "== glazing")
