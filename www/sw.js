// The service worker: the whole site in a cache named after the build, so
// the game plays without a connection. A new build (a new version below,
// which the build writes from the site's contents) installs beside the
// old one, waits until the game's pages are closed (or the page tells it
// to take over before a game starts), then removes the old cache.
"use strict";

const version = "@ZV_VERSION@";
const files = [@ZV_FILES@];
const cacheName = "zoltriva-" + version;

self.addEventListener("install", function (event) {
  event.waitUntil(caches.open(cacheName).then(function (cache) {
    return cache.addAll(files.map(function (name) {
      return new Request(name, { cache: "reload" });
    }));
  }));
});

self.addEventListener("activate", function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (name) {
      return name.startsWith("zoltriva-") && name !== cacheName;
    }).map(function (name) {
      return caches.delete(name);
    }));
  }).then(function () {
    return self.clients.claim();
  }));
});

self.addEventListener("message", function (event) {
  if (event.data === "take over") self.skipWaiting();
});

// The site's files from the cache (the page's parameters do not matter),
// anything else from the network.
self.addEventListener("fetch", function (event) {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(cacheName).then(function (cache) {
    return cache.match(request, { ignoreSearch: true }).then(function (hit) {
      return hit || fetch(request);
    });
  }));
});
