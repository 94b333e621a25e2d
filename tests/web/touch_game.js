// A phone in headless Chromium for the touch tests: the page in phone
// emulation, touched through the touch controls and the board, typed into
// through the text field as a phone's own keyboard types (text insertion,
// no key events), on the browser's virtual time, so that a whole game of
// several minutes plays in seconds while the game's clock stays exact: the
// page's time moves only in the steps the test grants, and every tap comes
// at a moment the test chose, as a person's would.
"use strict";
const path = require("node:path");
const { execFileSync } = require("node:child_process");
const { openGamePage, installScreenCheck, wait_ms } = require("./game_page.js");

// An Android phone held upright, touch only.
const phone = {
  viewport: { width: 390, height: 844, deviceScaleFactor: 1, isMobile: true, hasTouch: true },
  userAgent: "Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) " +
    "Chrome/124.0 Mobile Safari/537.36",
};
// Virtual time granted a step, and the most a condition may take.
const step_ms = 100;
const longest_virtual_ms = 600000;

class TouchGame {
  constructor(game, cdp) {
    this.game = game;
    this.page = game.page;
    this.cdp = cdp;
  }

  // Opens the game on a phone; from then on time moves only by `step`.
  static async open(browser, url, query, outputDirectory, viewport = phone.viewport) {
    const game = await openGamePage(browser, outputDirectory);
    await game.page.emulate({ viewport, userAgent: phone.userAgent });
    await game.open(url, query);
    const cdp = await game.page.createCDPSession();
    await cdp.send("Emulation.setVirtualTimePolicy", { policy: "pause" });
    const touch = new TouchGame(game, cdp);
    // Input is taken only once the paused page has drawn a frame.
    await touch.step();
    return touch;
  }

  async step(ms = step_ms) {
    const expired = new Promise((resolve) => this.cdp.once("Emulation.virtualTimeBudgetExpired", resolve));
    await this.cdp.send("Emulation.setVirtualTimePolicy", { policy: "advance", budget: ms });
    await expired;
  }

  // Steps until `condition()` (may be async) holds.
  async until(condition, what) {
    for (let spent = 0; spent < longest_virtual_ms; spent += step_ms) {
      if (await condition()) return;
      await this.step();
    }
    throw new Error(`never ${what}; last lines:\n${this.game.log.slice(-10).join("\n")}`);
  }

  // The newest `wait` line: { name, answers, index }.
  lastWait() {
    for (let i = this.game.log.length - 1; i >= 0; --i) {
      const match = / wait (\S+)(?: (\S+))?$/.exec(this.game.log[i]);
      if (match) return { name: match[1], answers: match[2] || "", index: i };
    }
    return { name: "none", answers: "", index: -1 };
  }

  // Runs `action` while time moves on in short steps: the browser takes
  // input only as it draws frames, which it does only while time moves.
  async whileTimeRuns(action) {
    let done = false;
    const acting = action().finally(() => {
      done = true;
    });
    while (!done) await this.step(20);
    await acting;
  }

  async touchAt(x, y) {
    await this.whileTimeRuns(async () => {
      await this.cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x, y }] });
      await this.cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    });
  }

  // Taps the middle of the element `selector` names; false when there is none.
  async tap(selector) {
    const middle = await this.page.evaluate((chosen) => {
      const element = document.querySelector(chosen);
      if (!element) return null;
      const box = element.getBoundingClientRect();
      if (box.width === 0 || box.height === 0) return null;
      return [box.x + box.width / 2, box.y + box.height / 2];
    }, selector);
    if (!middle) return false;
    await this.touchAt(middle[0], middle[1]);
    return true;
  }

  async tapKey(key) {
    if (!(await this.tap(`#touch button[data-key="${key}"]`))) {
      throw new Error(`no touch control for ${key} at wait ${JSON.stringify(this.lastWait())}`);
    }
  }

  // Taps the screen at pixel (x, y) of the game's 320 x 200.
  async tapScreen(x, y) {
    const box = await this.page.evaluate(() => {
      const rect = Module.canvas.getBoundingClientRect();
      return [rect.x, rect.y, rect.width, rect.height];
    });
    await this.touchAt(box[0] + (x + 0.5) * box[2] / 320, box[1] + (y + 0.5) * box[3] / 200);
  }

  // Types as a phone's keyboard does: Android's first sends a key event
  // with key code 229 (no key), then the text arrives as input.
  async typeText(text) {
    await this.whileTimeRuns(async () => {
      await this.cdp.send("Input.dispatchKeyEvent", { type: "rawKeyDown", key: "Unidentified",
        code: "", windowsVirtualKeyCode: 229, nativeVirtualKeyCode: 229 });
      await this.cdp.send("Input.insertText", { text });
      await this.cdp.send("Input.dispatchKeyEvent", { type: "keyUp", key: "Unidentified",
        code: "", windowsVirtualKeyCode: 229, nativeVirtualKeyCode: 229 });
    });
  }

  // Steps until a wait newer than log line `after` opens; gives it a
  // moment, as a person reads the prompt, and returns it.
  async nextWait(name, after = -1) {
    await this.until(() => {
      const wait = this.lastWait();
      return wait.index > after && wait.name === name;
    }, `waited as ${name}`);
    await this.step(300);
    return this.lastWait();
  }

  // The Enter key of a phone's keyboard, into the focused text field: a key
  // event of its own, as Android's keyboards send it.
  async softEnter() {
    await this.whileTimeRuns(async () => {
      for (const type of ["rawKeyDown", "keyUp"]) {
        await this.cdp.send("Input.dispatchKeyEvent", { type, key: "Enter", code: "Enter",
          windowsVirtualKeyCode: 13, nativeVirtualKeyCode: 13 });
      }
    });
  }

  async focusedId() {
    return this.page.evaluate(() => (document.activeElement ? document.activeElement.id : ""));
  }

  // Steps until the canvas shows exactly the headless screenshot `pngPath`.
  async expectScreen(pngPath) {
    await installScreenCheck(this.page, pngPath);
    await this.until(() => this.page.evaluate(() => zvDifferentPixels() === 0),
        `showed ${path.basename(pngPath)}`);
  }
}

// The clues and correct responses of a question set, as a player who knows
// them all presses them (tests/scenarios/answer_sheet.sh):
// [{ clue (first line), phraseKey, response }].
function readQuestionSet(zvq, setPath) {
  const sheet = execFileSync("bash", [path.join(__dirname, "..", "scenarios", "answer_sheet.sh"),
    zvq, setPath], { encoding: "utf8" });
  return sheet.trim().split("\n").map((line) => {
    const [clue, phraseKey, response] = line.split("\t");
    return { clue, phraseKey, response };
  });
}

// The texts drawn by the last `lines` log lines, newest first.
function recentTexts(log, lines) {
  const texts = [];
  for (let i = log.length - 1; i >= 0 && texts.length < lines; --i) {
    const match = / text \S+ \d+ \d+ \d+ (.*)$/.exec(log[i]);
    if (match) texts.push(match[1]);
  }
  return texts;
}

// Taps the phrase key; the phrase stands on the screen at once, wherever in
// the entry's pass the tap comes.
async function choosePhrase(touch, key) {
  const from = touch.game.log.length;
  await touch.tapKey(key);
  await touch.step(300);
  if (!touch.game.logged(/ text lib0 3 1 154 /, from)) {
    throw new Error(`the phrase key ${key} was not taken:\n${touch.game.log.slice(from).join("\n")}`);
  }
}

// Plays the rest of a one-player game as `name` on the touch controls, to
// the farewell: at each wait the key a player would press (the right
// response to every clue, read from the question set; the least wager;
// "N" to every yes/no question), categories by tapping the board. Returns
// the waits met ("text 1234", "number", ...).
async function playToTheEnd(touch, { name, zvq, gameDirectory }) {
  const log = touch.game.log;
  const met = new Set();
  let clues = null;
  let handled = -1; // the wait line acted on
  let tries = 0; // keys pressed at it (a refused key leaves it open)
  let rung = false; // the ring-in button showing was tapped
  const choices = { 123: "1", MF: "M", YN: "N" };
  for (;;) {
    const page = await touch.page.evaluate(() => ({
      ended: !document.getElementById("ended").hidden,
      ringing: Boolean(document.querySelector("#ring-ins button")),
    }));
    if (page.ended) return met;
    if (!clues) {
      const loaded = log.map((line) => / questions (\S+)$/.exec(line)).find(Boolean);
      if (loaded) clues = readQuestionSet(zvq, path.join(gameDirectory, loaded[1]));
    }
    const wait = touch.lastWait();
    if (wait.name === "none") {
      if (page.ringing && !rung) await touch.tap("#ring-ins button");
      rung = page.ringing;
      await touch.step(page.ringing ? step_ms : 250);
      continue;
    }
    if (wait.index !== handled) {
      // A person sees the prompt before answering it.
      handled = wait.index;
      tries = 0;
      await touch.step(300);
      continue;
    }
    met.add(`${wait.name} ${wait.answers}`.trim());
    switch (wait.name) {
      case "choice":
        await touch.tapKey(choices[wait.answers]);
        break;
      case "category":
        // The top cell of the next column (a full one is refused).
        await touch.tapScreen(16 + 48 * (tries % 6) + 24, 44);
        break;
      case "row":
        await touch.tapKey(String(1 + (tries % 5)));
        break;
      case "any_key":
        await touch.tapKey("ENTER");
        break;
      case "champions":
        await touch.tapKey("ESC");
        break;
      case "number": {
        const range = recentTexts(log, 20).map((text) => /\$(\d+) TO \$(\d+)/.exec(text)).find(Boolean);
        await touch.typeText(range ? range[1] : "0");
        await touch.step(200);
        await touch.tapKey("ENTER");
        break;
      }
      case "text": {
        if (wait.answers === "") {
          await touch.typeText(name);
        } else {
          // The newest clue on the screen.
          const shown = recentTexts(log, 80);
          const text = shown.find((line) => clues && clues.some((entry) => entry.clue === line));
          const clue = text && clues.find((entry) => entry.clue === text);
          if (!clue) throw new Error(`no clue of the set among:\n${shown.join("\n")}`);
          await choosePhrase(touch, clue.phraseKey);
          await touch.typeText(clue.response);
        }
        await touch.step(200);
        await touch.tapKey("ENTER");
        break;
      }
      default:
        throw new Error(`a wait the player does not know: ${wait.name}`);
    }
    ++tries;
    await touch.step(300);
  }
}

module.exports = { TouchGame, readQuestionSet, playToTheEnd, wait_ms };
