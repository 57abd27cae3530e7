# Writes OUTPUT from the page template TEMPLATE: the window shown at start as PRERENDER (run by
# NODE) writes it, and the pictures under PICTURES that it shows as symbols of a hidden sprite,
# which the windows' pictures <use>: drawn in the page itself, each parsed once, with no image
# document of its own. Beside it, in OUTPUT's folder, the style sheet mirupot.css (CSS and
# the rules that place the start window's controls) and the scripts boot.js (BOOT_JS, the first
# moments' code) and page.js (PAGE_JS, with the program's event kinds and packing, PRERENDER
# events, written in; the upright arrangement's media query, PRERENDER upright, is written into
# both it and the sheets): files, not inline, so that a policy allowing only the site's own
# scripts and styles keeps them all. Comment lines and indentation are left out. And for after the first
# paint, the other windows: their markup, one a line, after a sprite of the pictures only they
# show (windows.html), and their rules (windows.css), with those of the せんせい panel (LESSON_CSS).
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
prerender(upright_media upright)
string(STRIP "${upright_media}" upright_media)
if(NOT page_events MATCHES "^{CLICK: ")
    message(FATAL_ERROR "${PRERENDER} events: ${page_events}")
endif()
get_filename_component(site ${OUTPUT} DIRECTORY)
function(read_stripped_js file variable)
    file(READ ${file} js)
    # A first line "//# …" is a hint to the browser and stays.
    string(REGEX REPLACE "^(//[^#\n][^\n]*\n)+" "" js "${js}")
    string(REGEX REPLACE "\n[ ]*//[^\n]*" "" js "${js}")
    string(REGEX REPLACE "\n[ ]+" "\n" js "${js}")
    set(${variable} "${js}" PARENT_SCOPE)
endfunction()
read_stripped_js(${BOOT_JS} boot_js)
file(WRITE ${site}/boot.js "${boot_js}")
read_stripped_js(${PAGE_JS} page_js)
string(STRIP "${page_events}" page_events)
string(REPLACE "@MIRUPOT_PAGE_EVENTS@" "${page_events}" page_js "${page_js}")
string(REPLACE "@MIRUPOT_UPRIGHT@" "${upright_media}" page_js "${page_js}")
file(WRITE ${site}/page.js "${page_js}")
file(READ ${CSS} css)
string(REGEX REPLACE "\n[ ]+" "\n" css "${css}")
string(REPLACE "@MIRUPOT_UPRIGHT@" "${upright_media}" css "${css}")
file(WRITE ${site}/mirupot.css "${css}${window_rules}")
file(READ ${LESSON_CSS} lesson_css)
string(REGEX REPLACE "\n[ ]+" "\n" lesson_css "${lesson_css}")
string(REPLACE "@MIRUPOT_UPRIGHT@" "${upright_media}" lesson_css "${lesson_css}")
file(WRITE ${site}/windows.css "${other_rules}${lesson_css}")

# The symbols the start window uses are in the page; the others, two thirds of the page's markup
# otherwise, are the first line of windows.html, which loads after the first paint.
string(REGEX MATCHALL "href=\"#pic-[a-z0-9_]+\"" first_uses "${MIRUPOT_FIRST_WINDOW}")
file(GLOB pictures ${PICTURES}/*.svg)
list(SORT pictures)
set(MIRUPOT_FIRST_SYMBOLS "")
set(MIRUPOT_OTHER_SYMBOLS "")
foreach(picture ${pictures})
    get_filename_component(name ${picture} NAME_WE)
    file(READ ${picture} svg)
    string(REGEX REPLACE "<!--([^-]|-[^-])*-->" "" svg "${svg}")
    string(REGEX REPLACE "[\r\n]+[ \t]*" "" svg "${svg}")
    if(NOT svg MATCHES "^(<\\?[^>]*\\?>)?<svg[^>]* viewBox=\"([^\"]+)\"[^>]*>(.*)</svg>[ \t\r\n]*$")
        message(FATAL_ERROR "${picture}: not one <svg> with a viewBox")
    endif()
    set(symbol "<symbol id=\"pic-${name}\" viewBox=\"${CMAKE_MATCH_2}\">${CMAKE_MATCH_3}</symbol>")
    list(FIND first_uses "href=\"#pic-${name}\"" used_first)
    if(used_first GREATER -1)
        string(APPEND MIRUPOT_FIRST_SYMBOLS "${symbol}")
    else()
        string(APPEND MIRUPOT_OTHER_SYMBOLS "${symbol}")
    endif()
endforeach()
file(WRITE ${site}/windows.html
    "<svg class=\"sprite\" aria-hidden=\"true\" hidden>${MIRUPOT_OTHER_SYMBOLS}</svg>\n${other_windows}")
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
