// The page around the game: its parameters, the keys, the sound, full
// screen, and what the page says when the game ends or cannot go on.
// It prepares `Module` for zoltriva.js (the game built with emscripten).
//
// Page parameters: ?time=HH:MM:SS starts the game's clock at that time of
// day instead of the computer's (a headless run starts at 12:00:00, so
// the same keys then give the same game); ?off starts with the sound off;
// ?mono the monochrome presentation; ?log writes the event log to the
// browser's console.
//
// Other parts of the page reach the game through `zvPage` (the touch
// controls press keys with it) and the `Module` hooks they set.
"use strict";

(function () {
  const canvas = document.getElementById("screen");
  const overlay = document.getElementById("overlay");
  const statusLine = document.getElementById("status");
  const endedLine = document.getElementById("ended");

  // Keys the game knows by name, as the PC keyboard gives them:
  // [character, scan code]. Other keys give the character they type.
  // Tab, F5 and F12 stay the browser's (moving the focus, reloading, its
  // tools): the game has no use for them.
  const namedKeys = {
    Enter: [13, 0x1c], Backspace: [8, 0x0e], Escape: [27, 0x01],
    F1: [0, 0x3b], F2: [0, 0x3c], F3: [0, 0x3d], F4: [0, 0x3e],
    F6: [0, 0x40], F7: [0, 0x41], F8: [0, 0x42], F9: [0, 0x43], F10: [0, 0x44],
    Home: [0, 0x47], ArrowUp: [0, 0x48], PageUp: [0, 0x49],
    ArrowLeft: [0, 0x4b], ArrowRight: [0, 0x4d], End: [0, 0x4f], ArrowDown: [0, 0x50],
    PageDown: [0, 0x51], Insert: [0, 0x52], Delete: [0, 0x53],
  };
  // The key script's names of the keys the touch controls press.
  const scriptNames = {
    ENTER: "Enter", BACKSPACE: "Backspace", ESC: "Escape", UP: "ArrowUp", DOWN: "ArrowDown",
    F2: "F2", F3: "F3", F9: "F9", END: "End", SPACE: " ",
  };
  // A typed character as the game's backend takes it (see web_page.h).
  const typedCharacterBit = 1 << 16;

  // "HH:MM" or "HH:MM:SS" within a day, as the game takes it.
  function validTime(text) {
    const match = /^(\d{1,2}):(\d{1,2})(?::(\d{1,2}))?$/.exec(text);
    return match !== null && Number(match[1]) < 24 && Number(match[2]) < 60 &&
        Number(match[3] || 0) < 60;
  }

  function argumentsFromPage() {
    const params = new URLSearchParams(location.search);
    const args = [];
    if (params.has("time")) args.push("--time", params.get("time"));
    if (params.has("log")) args.push("--log", "-");
    if (params.has("off")) args.push("OFF");
    if (params.has("mono")) args.push("MONO");
    return args;
  }

  let lastError = ""; // the last line the game wrote to standard error
  let runtimeReady = false; // the program runs and may be called
  let started = false; // the first key or click has come
  let audioContext = null;
  let wakeLock = null; // the screen stays awake while the game runs

  function say(line) {
    statusLine.textContent = line;
    statusLine.hidden = false;
    Module.zvStatusLines = (Module.zvStatusLines || 0) + 1;
  }

  function showEnd(text) {
    overlay.hidden = true;
    document.getElementById("ended-text").textContent = text;
    endedLine.hidden = false;
    Module.zvSoundPlaying = false;
    sendSamples = null;
    if (audioContext) audioContext.close();
    audioContext = null;
    runtimeReady = false;
    if (wakeLock) wakeLock.release().catch(function () {});
    wakeLock = null;
    if (Module.zvOnEnd) Module.zvOnEnd();
  }

  window.zvLoadFailed = function (what) {
    showEnd("The game could not be loaded (" + what + ").");
  };

  window.Module = {
    canvas: canvas,
    arguments: argumentsFromPage(),
    zvKeys: [],
    zvFrames: 0,
    zvAudioPeak: 0,
    print: function (text) {
      console.log(text);
    },
    printErr: function (text) {
      lastError = text;
      console.warn(text);
    },
    onRuntimeInitialized: function () {
      runtimeReady = true;
      if (!started) {
        overlay.textContent = coarsePointer() ? "Tap to start" : "Press a key or click to start";
      }
    },
    // What emscripten says while it loads the game's data:
    // "Downloading data... (LOADED/TOTAL)".
    setStatus: function (text) {
      const match = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text);
      const progress = document.getElementById("progress");
      if (!match || !progress) return;
      progress.max = Number(match[2]);
      progress.value = Number(match[1]);
    },
    onAbort: function (what) {
      showEnd("The game stopped: " + (what || lastError));
    },
    zvGameEnded: function (status) {
      showEnd(status === 0 ? "The game has ended." : "The game stopped: " + lastError);
    },
    zvSavesFailed: function (message) {
      say("This browser does not let the game save (" + message +
          "): the champions list and the sets played are forgotten on leaving.");
    },
    // Saving stopped in the middle of the game (storage full, a write
    // refused): said once, and the game goes on.
    zvSavesStopped: function (message) {
      say("The game could not save (" + message + ") and goes on without saving: " +
          "the champions list and the sets played from now on are forgotten on leaving.");
    },
    // Another tab or window of the game holds the saves.
    zvSavesElsewhere: function () {
      say("ZOLTRIVA! is open in another tab or window, which keeps the saves: this one " +
          "plays without saving. Close the other one and reload this to save here.");
    },
  };

  function coarsePointer() {
    return window.matchMedia && matchMedia("(pointer: coarse)").matches;
  }

  window.addEventListener("error", function (event) {
    if (endedLine.hidden) showEnd("The game stopped: " + event.message);
  });

  // ---- Sound ------------------------------------------------------------

  // At 48 kHz: play from 25 ms queued, never more than 100 ms behind (the
  // same figures as in speaker-worklet.js).
  const startSamples = 1200;
  const mostSamples = 4800;

  // The game's samples, as floats, to wherever the output takes them, and
  // the emptying of the output's queue.
  let sendSamples = null;
  let clearSamples = null;

  // After a long silence the game sends no samples: the output sleeps
  // (a running audio context costs processor even when silent) with its
  // queue emptied, so the next tone plays from its start, on time.
  Module.zvSleepSound = function () {
    if (!audioContext) return;
    clearSamples();
    audioContext.suspend();
  };
  Module.zvWakeSound = function () {
    if (audioContext) audioContext.resume();
  };

  Module.zvPlaySamples = function (samples) {
    const out = new Float32Array(samples.length);
    let peak = Module.zvAudioPeak;
    for (let i = 0; i < samples.length; ++i) {
      out[i] = samples[i] / 32768;
      peak = Math.max(peak, Math.abs(samples[i]));
    }
    Module.zvAudioPeak = peak;
    if (sendSamples) sendSamples(out);
  };

  // An AudioWorklet where the browser gives one (a secure page), else a
  // ScriptProcessor on the page's own thread.
  async function startSound() {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return;
    audioContext = new Context({ sampleRate: 48000 });
    Module.zvAudioContext = audioContext;
    const context = audioContext;
    context.resume();
    if (context.audioWorklet) {
      try {
        await context.audioWorklet.addModule("speaker-queue.js");
        await context.audioWorklet.addModule("speaker-worklet.js");
        const node = new AudioWorkletNode(context, "speaker-feed",
            { numberOfInputs: 0, outputChannelCount: [1] });
        node.connect(context.destination);
        sendSamples = (samples) => node.port.postMessage(samples, [samples.buffer]);
        clearSamples = () => node.port.postMessage("clear");
        Module.zvSoundPlaying = true;
        return;
      } catch (error) {
        console.warn("no audio worklet, using a script processor: " + error);
      }
    }
    const queue = new SpeakerQueue(startSamples, mostSamples);
    const processor = context.createScriptProcessor(1024, 0, 1);
    processor.onaudioprocess = (event) => queue.pull(event.outputBuffer.getChannelData(0));
    processor.connect(context.destination);
    sendSamples = (samples) => queue.push(samples);
    clearSamples = () => queue.clear();
    Module.zvSoundPlaying = true;
  }

  // The screen stays awake during a game, where the browser allows it;
  // a lock is lost while the tab is hidden and taken again on return.
  function keepAwake() {
    if (!navigator.wakeLock || !runtimeReady || document.hidden) return;
    navigator.wakeLock.request("screen").then(function (lock) {
      if (!runtimeReady) {
        lock.release().catch(function () {});
        return;
      }
      wakeLock = lock;
    }, function () {});
  }

  // Browsers let sound start only on a key or a click.
  function start() {
    if (started || !runtimeReady) return;
    started = true;
    overlay.hidden = true;
    startSound();
    keepAwake();
  }

  // ---- Keys -------------------------------------------------------------

  // The game's key for a browser key name (`event.key`), or null.
  function codeForKey(key) {
    const named = namedKeys[key];
    if (named) return (named[1] << 8) | named[0];
    if (key.length !== 1) return null;
    const character = key.charCodeAt(0);
    return character >= 32 && character < 127 ? typedCharacterBit | character : null;
  }

  function keyCode(event) {
    if (event.ctrlKey || event.altKey || event.metaKey) return null;
    return codeForKey(event.key);
  }

  function wakeGame() {
    if (Module.zvWake) Module.zvWake();
  }

  function pushKey(key) {
    Module.zvKeys.push(key);
    wakeGame();
  }

  window.zvPage = {
    // Presses the key the key script names `name` ("1", "A", "SPACE",
    // "ENTER", "F9", ...): the first press only starts the game, as a
    // key or a click does. False when the game does not run.
    pressKey: function (name) {
      if (!started) {
        start();
        return false;
      }
      const key = codeForKey(scriptNames[name] || name);
      if (key === null || !runtimeReady) return false;
      pushKey(key);
      return true;
    },
    // Types printable text as the keyboard would.
    typeText: function (text) {
      if (!started || !runtimeReady) return;
      for (const character of text) {
        const key = codeForKey(character);
        if (key !== null) pushKey(key);
      }
    },
    running: function () {
      return started && runtimeReady;
    },
    start: start,
  };

  document.addEventListener("keydown", function (event) {
    if (event.key === "F11") {
      event.preventDefault();
      if (!event.repeat) toggleFullScreen();
      return;
    }
    const key = runtimeReady ? keyCode(event) : null;
    // Only while the game runs are its keys kept from the browser.
    if (key !== null) event.preventDefault();
    // A key counts once, when it goes down.
    if (event.repeat) return;
    if (!started) {
      start();
      return;
    }
    if (key === null) return;
    pushKey(key);
  });

  overlay.addEventListener("click", start);
  canvas.addEventListener("click", start);
  document.addEventListener("visibilitychange", function () {
    wakeGame();
    if (started) keepAwake();
  });

  // ---- Full screen and the end -------------------------------------------

  function toggleFullScreen() {
    if (document.fullscreenElement) {
      document.exitFullscreen();
    } else {
      document.getElementById("stage").requestFullscreen().catch(function () {});
    }
  }

  for (const button of document.querySelectorAll("button")) {
    // A button must not keep the focus: Space would press it again.
    button.addEventListener("click", function () {
      button.blur();
    });
  }
  document.getElementById("fullscreen").addEventListener("click", toggleFullScreen);
  // Playing again drops a start time the game refused, which would only
  // stop it again.
  document.getElementById("again").addEventListener("click", function () {
    const params = new URLSearchParams(location.search);
    if (params.has("time") && !validTime(params.get("time"))) {
      params.delete("time");
      const query = params.toString().replace(/=(&|$)/g, "$1");
      location.assign(location.pathname + (query ? "?" + query : ""));
      return;
    }
    location.reload();
  });
})();
