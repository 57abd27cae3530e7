# Writes OUTPUT from the page template TEMPLATE: the window shown at start as PRERENDER (run by
# NODE) writes it, and every picture under PICTURES as a symbol of one hidden sprite, which the
# windows' pictures <use>: drawn in the page itself, each parsed once, with no request and no
# image document of its own. Beside it, in OUTPUT's folder, the style sheet mirupot.css (CSS and
# the rules that place the start window's controls) and the scripts boot.js (BOOT_JS, the first
# moments' code) and page.js (PAGE_JS, with the program's event kinds and packing, PRERENDER
# events, written in): files, not inline, so that a policy allowing only the site's own scripts
# and styles keeps them all. Comment lines and indentation are left out. And for after the first
# paint, the other windows: their markup, one a line (windows.html), and their rules
# (windows.css).
function(prerender variable)
    execute_process(COMMAND ${NODE} --no-experimental-fetch ${PRERENDER} ${ARGN}
        OUTPUT_VARIABLE text RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${PRERENDER} ${ARGN} failed: ${result}")
    endif()
    set(${variable} "${text}" PARENT_SCOPE)
endfunction()
prerender(MIRUPOT_FIRST_WINDOW)
prerender(window_rules css)
prerender(other_windows windows)
prerender(other_rules windows-css)
prerender(page_events events)
if(NOT page_events MATCHES "^{CLICK: ")
    message(FATAL_ERROR "${PRERENDER} events: ${page_events}")
endif()
get_filename_component(site ${OUTPUT} DIRECTORY)
function(read_stripped_js file variable)
    file(READ ${file} js)
    string(REGEX REPLACE "^(//[^\n]*\n)+" "" js "${js}")
    string(REGEX REPLACE "\n[ ]*//[^\n]*" "" js "${js}")
    string(REGEX REPLACE "\n[ ]+" "\n" js "${js}")
    set(${variable} "${js}" PARENT_SCOPE)
endfunction()
read_stripped_js(${BOOT_JS} boot_js)
file(WRITE ${site}/boot.js "${boot_js}")
read_stripped_js(${PAGE_JS} page_js)
string(STRIP "${page_events}" page_events)
string(REPLACE "@MIRUPOT_PAGE_EVENTS@" "${page_events}" page_js "${page_js}")
file(WRITE ${site}/page.js "${page_js}")
file(READ ${CSS} css)
string(REGEX REPLACE "\n[ ]+" "\n" css "${css}")
file(WRITE ${site}/mirupot.css "${css}${window_rules}")
file(WRITE ${site}/windows.html "${other_windows}")
file(WRITE ${site}/windows.css "${other_rules}")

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
