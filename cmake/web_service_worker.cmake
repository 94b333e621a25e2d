# Writes the site's service worker (sw.js) from its template: the list of
# the files it keeps and a version that is a digest of all of them, so a
# build that changes any file is a new version.
#   cmake -DSITE=DIR -DFILES="a;b;..." -DTEMPLATE=www/sw.js -P web_service_worker.cmake
set(digests "")
set(quoted "\"./\"")
foreach(name IN LISTS FILES)
  if(NOT EXISTS "${SITE}/${name}")
    message(FATAL_ERROR "the site has no ${name} for the service worker to keep")
  endif()
  file(SHA256 "${SITE}/${name}" digest)
  string(APPEND digests "${name} ${digest}\n")
  string(APPEND quoted ", \"${name}\"")
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING "${version}" 0 16 version)
file(READ "${TEMPLATE}" worker)
string(REPLACE "@ZV_VERSION@" "${version}" worker "${worker}")
string(REPLACE "@ZV_FILES@" "${quoted}" worker "${worker}")
file(WRITE "${SITE}/sw.js.new" "${worker}")
file(RENAME "${SITE}/sw.js.new" "${SITE}/sw.js")
