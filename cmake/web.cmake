# The browser build, configured with emcmake: the game's subsystems and the
# web backend linked into zoltriva.js, zoltriva.wasm and zoltriva.data (the
# game's data packed in), beside the page's own files from www/, in one
# site directory. The data files and the characters' frame table come from
# a native build (its game_data and zv_pictures targets): emscripten cannot
# run the tools that make them.
set(ZOLTRIVA_WEB_NATIVE_DIR "${PROJECT_SOURCE_DIR}/build" CACHE PATH
    "The native build that made the game data")
set(ZOLTRIVA_WEB_GAME_DIR "${ZOLTRIVA_WEB_NATIVE_DIR}/game")
set(ZOLTRIVA_WEB_SITE_DIR "${CMAKE_BINARY_DIR}/site" CACHE PATH "Where the site is built")
# Asyncify's cost is measured against a build without it (a game that
# cannot wait; bench/web.sh), never shipped.
option(ZOLTRIVA_WEB_ASYNCIFY "Build with Asyncify (off only to measure its cost)" ON)

# The host layer has no threads to link in the browser.
add_library(Threads::Threads INTERFACE IMPORTED)
include(cmake/subsystems.cmake)

# The page's own files, copied as they are.
set(zv_web_page_files www/index.html www/page.css www/touch.css www/page.js www/touch.js
    www/install.js www/voice.js www/speaker-queue.js www/speaker-worklet.js www/manifest.webmanifest)
# The icons, drawn by the native build (zvart) from the desktop's icon.
set(zv_web_icons icon-192.png icon-512.png icon-maskable-192.png icon-maskable-512.png
    favicon.png)
set(ZOLTRIVA_WEB_ICON_DIR "${ZOLTRIVA_WEB_NATIVE_DIR}/desktop/web-icons")
# The README's sections that make the site's page of the rules.
set(zv_rules_sections "How to play" "Playing on a phone or tablet" "Installing the game")

# Links `target` as the site's program and puts the page beside it.
function(zv_web_program target)
  set(site "${ZOLTRIVA_WEB_SITE_DIR}")
  file(GLOB game_files CONFIGURE_DEPENDS "${ZOLTRIVA_WEB_GAME_DIR}/*.dat"
       "${ZOLTRIVA_WEB_GAME_DIR}/*.esi" "${ZOLTRIVA_WEB_GAME_DIR}/*.zvq")
  if(NOT game_files)
    message(FATAL_ERROR "no game data in ${ZOLTRIVA_WEB_GAME_DIR}: build a native game_data first")
  endif()
  # Only the data files are packed, never a native run's flags.zv or champs.zv.
  set(packed "${CMAKE_BINARY_DIR}/game")
  add_custom_command(OUTPUT "${packed}/.stamp"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${packed}"
    COMMAND "${CMAKE_COMMAND}" -E copy_if_different ${game_files} "${packed}"
    COMMAND "${CMAKE_COMMAND}" -E touch "${packed}/.stamp"
    DEPENDS ${game_files} VERBATIM)
  set(page_outputs)
  foreach(file IN LISTS zv_web_page_files)
    get_filename_component(name "${file}" NAME)
    add_custom_command(OUTPUT "${site}/${name}"
      COMMAND "${CMAKE_COMMAND}" -E copy "${PROJECT_SOURCE_DIR}/${file}" "${site}/${name}"
      DEPENDS "${PROJECT_SOURCE_DIR}/${file}" VERBATIM)
    list(APPEND page_outputs "${site}/${name}")
  endforeach()
  foreach(name IN LISTS zv_web_icons)
    if(NOT EXISTS "${ZOLTRIVA_WEB_ICON_DIR}/${name}")
      message(FATAL_ERROR "no ${name} in ${ZOLTRIVA_WEB_ICON_DIR}: build a native web_icons first")
    endif()
    add_custom_command(OUTPUT "${site}/${name}"
      COMMAND "${CMAKE_COMMAND}" -E copy "${ZOLTRIVA_WEB_ICON_DIR}/${name}" "${site}/${name}"
      DEPENDS "${ZOLTRIVA_WEB_ICON_DIR}/${name}" VERBATIM)
    list(APPEND page_outputs "${site}/${name}")
  endforeach()
  set(rules_tool "${PROJECT_SOURCE_DIR}/tools/web/rules_page.py")
  add_custom_command(OUTPUT "${site}/rules.html"
    COMMAND python3 "${rules_tool}" "${PROJECT_SOURCE_DIR}/README.md" "${site}/rules.html"
            ${zv_rules_sections}
    DEPENDS "${rules_tool}" "${PROJECT_SOURCE_DIR}/README.md" VERBATIM)
  list(APPEND page_outputs "${site}/rules.html")
  add_custom_target(${target}_page DEPENDS ${page_outputs} "${packed}/.stamp")
  add_dependencies(${target} ${target}_page)

  # The service worker, named after a digest of every file it keeps, so
  # that each new build replaces the cached site.
  set(cached_files "")
  foreach(output IN LISTS page_outputs)
    get_filename_component(name "${output}" NAME)
    list(APPEND cached_files "${name}")
  endforeach()
  list(APPEND cached_files zoltriva.js zoltriva.wasm zoltriva.data)
  set(worker_script "${PROJECT_SOURCE_DIR}/cmake/web_service_worker.cmake")
  add_custom_command(OUTPUT "${site}/sw.js"
    COMMAND "${CMAKE_COMMAND}" -DSITE=${site} "-DFILES=${cached_files}"
            -DTEMPLATE=${PROJECT_SOURCE_DIR}/www/sw.js -P "${worker_script}"
    DEPENDS ${target} ${page_outputs} "${PROJECT_SOURCE_DIR}/www/sw.js" "${worker_script}"
    VERBATIM)
  add_custom_target(${target}_worker ALL DEPENDS "${site}/sw.js")

  set(pre_js "${PROJECT_SOURCE_DIR}/www/saves.js")
  set_target_properties(${target} PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY "${site}"
    LINK_DEPENDS "${pre_js};${packed}/.stamp")
  target_link_options(${target} PRIVATE
    -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1
    "SHELL:--pre-js ${pre_js}"
    "SHELL:--preload-file ${packed}@/game" "SHELL:--exclude-file ${packed}/.stamp")
  if(ZOLTRIVA_WEB_ASYNCIFY)
    # Only the page's sleep unwinds the stack. The functions in
    # asyncify_remove.json make indirect calls that never reach it (the
    # backend's speaker, file and log hooks, the tick hook, printf's
    # output), so Asyncify need not instrument them and all their callers.
    set(remove_list "${PROJECT_SOURCE_DIR}/src/platform/web/asyncify_remove.json")
    target_link_options(${target} PRIVATE -sASYNCIFY "-sASYNCIFY_IMPORTS=['zv_sleep_ms']"
      "-sASYNCIFY_REMOVE=@${remove_list}")
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${remove_list}")
  endif()
endfunction()

add_subdirectory(src)
