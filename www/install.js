// The installable, offline page: the service worker (sw.js) keeps the whole
// site for play without a connection. A new build found while the game
// runs is announced and taken at the next start; one found before the game
// starts is taken at once.
"use strict";

(function () {
  if (!("serviceWorker" in navigator)) return;
  const notice = document.getElementById("update");

  function announce() {
    notice.hidden = false;
  }

  // A waiting worker is a new build, ready: before the first key it takes
  // over (and the page reloads on it); after, it waits for the next start.
  function newBuildReady(worker) {
    if (!navigator.serviceWorker.controller) return;
    if (window.zvPage && zvPage.running()) {
      announce();
    } else {
      worker.postMessage("take over");
    }
  }

  // The first worker takes the page over without a reload; a new build
  // taking over reloads a page whose game has not started.
  const hadController = Boolean(navigator.serviceWorker.controller);
  let reloading = false;
  navigator.serviceWorker.addEventListener("controllerchange", function () {
    if (!hadController || reloading || (window.zvPage && zvPage.running())) return;
    reloading = true;
    location.reload();
  });

  navigator.serviceWorker.register("sw.js").then(function (registration) {
    if (registration.waiting) newBuildReady(registration.waiting);
    registration.addEventListener("updatefound", function () {
      const worker = registration.installing;
      if (!worker) return;
      worker.addEventListener("statechange", function () {
        if (worker.state === "installed") newBuildReady(worker);
      });
    });
  }).catch(function (error) {
    console.warn("no offline play: " + error);
  });
})();
