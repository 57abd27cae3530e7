# Writes SITE/sw.js from TEMPLATE: the list of every file of the site and a cache name made from
# their contents, so that a new build replaces the old cache and an unchanged one keeps it.

file(GLOB_RECURSE files RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM files sw.js)
list(SORT files)
set(digests "")
set(entries "")
foreach(file ${files})
    file(SHA256 ${SITE}/${file} digest)
    string(APPEND digests "${file} ${digest}\n")
    string(APPEND entries "  './${file}',\n")
endforeach()
string(SHA256 site_hash "${digests}")
string(SUBSTRING ${site_hash} 0 16 MIRUPOT_CACHE_VERSION)
set(MIRUPOT_SITE_FILES "${entries}")
configure_file(${TEMPLATE} ${SITE}/sw.js @ONLY)
