# Writes OUTPUT from the page template TEMPLATE: the style sheet CSS and the first moments' code
# BOOT_JS inline (without their comment lines and indentation), the window shown at start as
# PRERENDER (run by NODE) writes it, and every picture under PICTURES as a symbol of one hidden
# sprite, which the windows' pictures <use>: drawn in the page itself, each parsed once, with no
# request and no image document of its own. Writes the page's code PAGE_JS, stripped the same
# way, to PAGE_OUTPUT, with the program's event kinds and packing (PRERENDER events) written in.
execute_process(COMMAND ${NODE} --no-experimental-fetch ${PRERENDER}
    OUTPUT_VARIABLE MIRUPOT_FIRST_WINDOW RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${PRERENDER} failed: ${result}")
endif()
execute_process(COMMAND ${NODE} --no-experimental-fetch ${PRERENDER} events
    OUTPUT_VARIABLE page_events RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR NOT page_events MATCHES "^{CLICK: ")
    message(FATAL_ERROR "${PRERENDER} events failed: ${result}")
endif()
function(read_stripped_js file variable)
    file(READ ${file} js)
    string(REGEX REPLACE "^(//[^\n]*\n)+" "" js "${js}")
    string(REGEX REPLACE "\n[ ]*//[^\n]*" "" js "${js}")
    string(REGEX REPLACE "\n[ ]+" "\n" js "${js}")
    set(${variable} "${js}" PARENT_SCOPE)
endfunction()
read_stripped_js(${BOOT_JS} MIRUPOT_BOOT_JS)
read_stripped_js(${PAGE_JS} page_js)
string(STRIP "${page_events}" page_events)
string(REPLACE "@MIRUPOT_PAGE_EVENTS@" "${page_events}" page_js "${page_js}")
file(WRITE ${PAGE_OUTPUT} "${page_js}")
file(READ ${CSS} MIRUPOT_CSS)
string(REGEX REPLACE "\n[ ]+" "\n" MIRUPOT_CSS "${MIRUPOT_CSS}")

file(GLOB pictures ${PICTURES}/*.svg)
list(SORT pictures)
set(MIRUPOT_PICTURE_SYMBOLS "")
foreach(picture ${pictures})
    get_filename_component(name ${picture} NAME_WE)
    file(READ ${picture} svg)
    string(REGEX REPLACE "<!--([^-]|-[^-])*-->" "" svg "${svg}")
    string(REGEX REPLACE "[\r\n]+[ \t]*" "" svg "${svg}")
    if(NOT svg MATCHES "^(<\\?[^>]*\\?>)?<svg[^>]* viewBox=\"([^\"]+)\"[^>]*>(.*)</svg>[ \t\r\n]*$")
        message(FATAL_ERROR "${picture}: not one <svg> with a viewBox")
    endif()
    string(APPEND MIRUPOT_PICTURE_SYMBOLS
        "<symbol id=\"pic-${name}\" viewBox=\"${CMAKE_MATCH_2}\">${CMAKE_MATCH_3}</symbol>")
endforeach()
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
