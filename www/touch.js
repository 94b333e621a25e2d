// Touch controls: on a phone or a tablet, the keys the game takes at the
// moment as buttons beside its screen, the phone's own keyboard for typed
// text, and taps on the board's cells. The game tells the page what it
// waits for (`Module.zvKeysWanted`, from the platform's key waits); every
// button presses the key its `data-key` names, as the key script spells it.
//
// The controls show on a touch device (the first touch, or a coarse
// pointer), hide while a hardware key is used or a game pad is connected,
// and come back at the next touch.
"use strict";

(function () {
  const panel = document.getElementById("touch");
  const ringIns = document.getElementById("ring-ins");
  const answerKeys = document.getElementById("answer-keys");
  const fixedKeys = document.getElementById("fixed-keys");
  const typingLabel = document.getElementById("typing-label");
  const typing = document.getElementById("typing");
  const canvas = document.getElementById("screen");
  const root = document.documentElement;

  // What the game waits for (see the platform's key waits).
  let wanted = { wait: "none", answers: "", ringIn: [0, 0, 0] };
  let touchSeen = window.matchMedia && matchMedia("(pointer: coarse)").matches;
  let keysUsed = false; // a hardware key or a pad was used since the last touch
  let pendingRow = null; // a tapped board cell's row, for the value prompt to come
  let gameOver = false;
  let padsFollowed = false; // the page listens for pads (see listenForPads)

  // The visible label and the accessible name of each named key.
  const keyFaces = {
    ENTER: ["ENTER", "Enter"], BACKSPACE: ["\u232b", "Backspace"], SPACE: ["SPACE", "Space"],
    ESC: ["ESC", "Escape"], UP: ["\u25b2", "Up"], DOWN: ["\u25bc", "Down"],
    F9: ["Sound F9", "Sound on or off (F9)"], END: ["Quit END", "Quit (END)"],
    F2: ["Again F2", "Say the last line again (F2)"],
    F3: ["Board F3", "Say the board and the scores (F3)"],
  };
  const answerNames = {
    Y: "Yes", N: "No", M: "Male", F: "Female",
  };
  // The ring-in keys of the seats, by the character the game takes.
  const seatKeyNames = { 32: "SPACE" };

  function makeButton(key, label, name, className) {
    const button = document.createElement("button");
    button.type = "button";
    button.dataset.key = key;
    button.textContent = label;
    button.setAttribute("aria-label", name);
    if (className) button.className = className;
    return button;
  }

  function namedButton(key, className) {
    const face = keyFaces[key];
    return makeButton(key, face[0], face[1], className);
  }

  function answerButton(character) {
    const wait = wanted.wait;
    let name = answerNames[character] || character;
    if (wait === "category") name = "Category " + character;
    if (wait === "row") name = "Value " + character;
    if (wait === "text") name = "Phrase " + character;
    return makeButton(character, character, name, "answer");
  }

  // The keys of each wait beside its answers, and whether F9 and END count.
  function keysOfWait() {
    switch (wanted.wait) {
      case "any_key": return { named: ["ENTER"], fixed: true, faces: { ENTER: "Continue" } };
      case "choice": case "category": case "row": return { named: [], fixed: true };
      case "text": return { named: ["SPACE", "BACKSPACE", "ENTER"], fixed: true };
      case "number": return { named: ["BACKSPACE", "ENTER"], fixed: true };
      case "champions": return { named: ["UP", "DOWN", "ESC", "ENTER"], fixed: false };
      case "quit": return { named: ["ESC", "END"], fixed: false, faces: { ESC: "Go on" } };
      default: return { named: [], fixed: wanted.ringIn.some((key) => key > 0) };
    }
  }

  function render() {
    ringIns.replaceChildren();
    answerKeys.replaceChildren();
    fixedKeys.replaceChildren();
    if (gameOver) {
      showTyping(false);
      return;
    }
    wanted.ringIn.forEach(function (key, seat) {
      if (key <= 0) return;
      const keyName = seatKeyNames[key] || String.fromCharCode(key);
      const button = makeButton(keyName, "RING IN\nPLAYER " + (seat + 1),
          "Ring in, player " + (seat + 1), "ring-in");
      button.dataset.seat = String(seat);
      ringIns.appendChild(button);
    });
    const keys = keysOfWait();
    for (const character of wanted.answers) answerKeys.appendChild(answerButton(character));
    for (const key of keys.named) {
      const button = namedButton(key, "named");
      if (keys.faces && keys.faces[key]) button.textContent = keys.faces[key];
      answerKeys.appendChild(button);
    }
    // The host's keys, wherever the game waits: the platform takes them.
    if (wanted.wait !== "none" || keys.fixed) {
      fixedKeys.appendChild(namedButton("F2", "fixed"));
      fixedKeys.appendChild(namedButton("F3", "fixed"));
    }
    if (wanted.wait === "champions") fixedKeys.appendChild(namedButton("F9", "fixed"));
    if (keys.fixed) {
      fixedKeys.appendChild(namedButton("F9", "fixed"));
      fixedKeys.appendChild(namedButton("END", "fixed"));
    }
    showTyping(wanted.wait === "text" || wanted.wait === "number");
  }

  function showPanel() {
    const shown = touchSeen && !keysUsed;
    panel.hidden = !shown;
    root.classList.toggle("touch", shown);
    listenForPads(shown);
  }

  // A pad that connects hides the controls. While any listener for pads is
  // on, the browser looks for pads about sixty times a second (a steady
  // cost at a still prompt), so the page listens only while the controls
  // show: the one time a pad changes anything here.
  function padConnected() {
    keysUsed = true;
    showPanel();
  }
  function listenForPads(on) {
    if (on === padsFollowed) return;
    padsFollowed = on;
    if (on) window.addEventListener("gamepadconnected", padConnected);
    else window.removeEventListener("gamepadconnected", padConnected);
  }

  // ---- What the game waits for -------------------------------------------

  function waitChanged(next) {
    wanted = next;
    render();
    // A tapped cell's row answers the value prompt that follows its
    // category; it is pressed once the prompt takes keys.
    if (wanted.wait === "row" && pendingRow !== null) {
      const row = pendingRow;
      pendingRow = null;
      if (wanted.answers.includes(row)) zvPage.pressKey(row);
    } else if (wanted.wait !== "none") {
      pendingRow = null;
    }
  }

  Module.zvKeysWanted = waitChanged;
  Module.zvOnEnd = function () {
    gameOver = true;
    render();
  };

  // ---- Buttons --------------------------------------------------------------

  function press(key) {
    if (!zvPage.running()) {
      zvPage.start();
      return;
    }
    pendingRow = null;
    zvPage.pressKey(key);
  }

  panel.addEventListener("click", function (event) {
    const button = event.target.closest("button[data-key]");
    if (!button) return;
    press(button.dataset.key);
    if (button.dataset.seat !== undefined) {
      // A short buzz for the ring-in, and the keyboard for the response
      // (iOS opens it only from inside a tap's handler).
      if (navigator.vibrate) navigator.vibrate(40);
      focusTyping();
    } else if (wanted.wait === "text" || wanted.wait === "number") {
      focusTyping();
    } else {
      button.blur();
    }
  });

  // ---- The phone's own keyboard ----------------------------------------------

  // The field keeps one space, so that Backspace on an empty answer still
  // reaches it; what changes around it is passed on as keys.
  const resting = " ";
  let shownText = resting;
  let blurTimer = 0;

  function resetTyping() {
    typing.value = resting;
    shownText = resting;
  }

  function focusTyping() {
    if (typingLabel.hidden) typingLabel.hidden = false;
    clearTimeout(blurTimer);
    if (document.activeElement !== typing) {
      resetTyping();
      typing.focus({ preventScroll: true });
    }
  }

  function showTyping(shown) {
    typing.inputMode = wanted.wait === "number" ? "numeric" : "text";
    if (shown) {
      typingLabel.hidden = false;
      if (!panel.hidden) focusTyping();
      return;
    }
    // The keyboard stays open across the short gap between two typed
    // fields (one player's name, the next one's).
    clearTimeout(blurTimer);
    blurTimer = setTimeout(function () {
      typingLabel.hidden = true;
      if (document.activeElement === typing) typing.blur();
    }, 400);
  }

  // The text typed since the last look, as keys: Backspace for each
  // character taken away, then the characters added.
  function passTyping() {
    const now = typing.value;
    let same = 0;
    while (same < now.length && same < shownText.length && now[same] === shownText[same]) ++same;
    for (let k = same; k < shownText.length; ++k) zvPage.pressKey("BACKSPACE");
    zvPage.typeText(now.slice(same));
    shownText = now;
  }

  typing.addEventListener("beforeinput", function (event) {
    if (event.inputType === "insertLineBreak" || event.inputType === "insertParagraph") {
      event.preventDefault();
      zvPage.pressKey("ENTER");
    }
  });
  typing.addEventListener("input", function (event) {
    passTyping();
    if (!event.isComposing) resetTyping();
  });
  typing.addEventListener("compositionend", function () {
    passTyping();
    resetTyping();
  });
  typing.addEventListener("blur", function () {
    resetTyping();
  });

  // ---- Taps on the board --------------------------------------------------------

  // The board's geometry on the 320 x 200 screen: six columns 48 pixels
  // wide from pixel 16, the headers on lines 0 to 31, five rows of clue
  // boxes 24 lines high from line 32, the menu strip's entries on lines
  // 168 to 185 (categories from pixel 16, values from pixel 64).
  function boardTap(x, y) {
    const column = Math.floor((x - 16) / 48);
    const row = y >= 32 && y < 152 ? Math.floor((y - 32) / 24) : -1;
    const inMenu = y >= 168 && y < 186;
    if (wanted.wait === "category") {
      if (column < 0 || column > 5 || (y >= 152 && !inMenu)) return;
      // The row is kept first: the key may bring the value prompt at once.
      pendingRow = row >= 0 ? String(row + 1) : null;
      zvPage.pressKey(String(column + 1));
    } else if (wanted.wait === "row") {
      const menuRow = inMenu ? Math.floor((x - 64) / 48) : -1;
      const chosen = row >= 0 && column >= 0 && column <= 5 ? row : menuRow;
      if (chosen >= 0 && chosen <= 4) zvPage.pressKey(String(chosen + 1));
    }
  }

  canvas.addEventListener("click", function (event) {
    if (!zvPage.running()) return;
    const box = canvas.getBoundingClientRect();
    if (box.width === 0 || box.height === 0) return;
    boardTap((event.clientX - box.left) * 320 / box.width,
        (event.clientY - box.top) * 200 / box.height);
  });

  // ---- Touch or keys ------------------------------------------------------------

  function touched() {
    touchSeen = true;
    keysUsed = false;
    showPanel();
  }

  document.addEventListener("touchstart", touched, { passive: true, capture: true });
  document.addEventListener("pointerdown", function (event) {
    if (event.pointerType === "touch" || event.pointerType === "pen") touched();
  }, true);
  document.addEventListener("keydown", function (event) {
    if (event.target === typing || !event.isTrusted) return;
    if (!keysUsed && touchSeen) {
      keysUsed = true;
      showPanel();
    }
  }, true);
  // While the controls show, the page never scrolls or zooms under a
  // finger (a long press neither selects nor opens a callout).
  document.addEventListener("touchmove", function (event) {
    if (root.classList.contains("touch") && !gameOver && event.cancelable) event.preventDefault();
  }, { passive: false });
  document.addEventListener("contextmenu", function (event) {
    if (root.classList.contains("touch") && event.target !== typing) event.preventDefault();
  });

  resetTyping();
  showPanel();
  render();
})();
