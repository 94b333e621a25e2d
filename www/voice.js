// The host's voice on the page: every line the game says goes into a
// visually hidden live region, which a screen reader reads (always on),
// and, while the voice is on, to the browser's speech synthesis. The voice
// is switched by its button or by the page parameter `voice` (?voice).
// The game asks through `window.zvVoice` (src/platform/web/web_voice.cpp).
"use strict";

(function () {
  // Lines the live region keeps, the newest last.
  const linesKept = 3;
  // A line whose end the browser never reports stops counting as read
  // after this long a word, and a margin.
  const longestPerWordMs = 800;
  const marginMs = 2000;

  const params = new URLSearchParams(location.search);
  let voiceOn = params.has("voice") && !["0", "off", "no"].includes(params.get("voice"));
  let audible = true; // the game's sound switch (F9, OFF)
  // Utterances spoken and not yet ended. Each counts for itself: a line a
  // hush cancelled reports its end later, after the lines said since.
  const unfinished = new Set();
  let giveUpAt = 0; // when they stop counting as being read

  const region = document.createElement("div");
  region.id = "spoken";
  region.setAttribute("role", "log");
  region.setAttribute("aria-live", "polite");
  region.setAttribute("aria-atomic", "false");
  // Visually hidden, but read.
  region.style.cssText =
    "position:absolute;width:1px;height:1px;margin:-1px;padding:0;border:0;" +
    "overflow:hidden;clip:rect(0 0 0 0);clip-path:inset(50%);white-space:nowrap";

  const button = document.createElement("button");
  button.id = "voice";
  button.type = "button";
  button.title = "The host reads the clues aloud (F2 says the last line again, F3 the board and scores)";

  function showButton() {
    button.textContent = voiceOn ? "Voice on" : "Voice off";
    button.setAttribute("aria-pressed", voiceOn ? "true" : "false");
  }

  function synthesis() {
    return "speechSynthesis" in window ? window.speechSynthesis : null;
  }

  function hush() {
    const speech = synthesis();
    if (speech) speech.cancel();
    unfinished.clear();
  }

  function speak(text) {
    const speech = synthesis();
    if (!speech || !voiceOn || !audible) return;
    const utterance = new SpeechSynthesisUtterance(text.toLowerCase());
    utterance.lang = "en";
    const done = function () {
      unfinished.delete(utterance);
    };
    utterance.onend = done;
    utterance.onerror = done;
    const now = performance.now();
    const words = text.split(" ").filter(Boolean).length;
    giveUpAt = Math.max(giveUpAt, now) + words * longestPerWordMs + marginMs;
    unfinished.add(utterance);
    speech.speak(utterance);
  }

  window.zvVoice = {
    say: function (text) {
      const line = document.createElement("p");
      line.textContent = text;
      region.appendChild(line);
      while (region.childNodes.length > linesKept) region.removeChild(region.firstChild);
      speak(text);
    },
    hush: hush,
    reading: function () {
      if (unfinished.size > 0 && performance.now() > giveUpAt) unfinished.clear();
      return voiceOn && unfinished.size > 0;
    },
    setAudible: function (on) {
      audible = on;
      if (!on) hush();
    },
    on: function () {
      return voiceOn;
    },
  };

  button.addEventListener("click", function () {
    voiceOn = !voiceOn;
    if (!voiceOn) hush();
    showButton();
    button.blur(); // keys go on to the game
  });

  function place() {
    document.body.appendChild(region);
    const header = document.querySelector("header") || document.body;
    header.appendChild(button);
    showButton();
  }
  if (document.body) {
    place();
  } else {
    document.addEventListener("DOMContentLoaded", place);
  }
})();
