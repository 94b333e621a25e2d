// The browser version in headless Chromium: `node web_test.js CASE`, one
// case per CTest test (label "web"). The environment names the built site
// (ZOLTRIVA_WEB_SITE), the desktop program for headless comparison runs
// (ZOLTRIVA_PROGRAM) and the game data it uses (ZOLTRIVA_GAME_DIR).
"use strict";
const assert = require("node:assert/strict");
const { execFileSync } = require("node:child_process");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const { withBrowser, openGamePage, wait_ms } = require("./game_page.js");
const { serveSite } = require("./site_server.js");
const { TouchGame, playToTheEnd, readQuestionSet } = require("./touch_game.js");
const { readRgbPng, writeRgbPng } = require("./png.js");

const site = process.env.ZOLTRIVA_WEB_SITE;
const program = process.env.ZOLTRIVA_PROGRAM;
const gameDirectory = process.env.ZOLTRIVA_GAME_DIR;
const zvq = process.env.ZOLTRIVA_ZVQ;
const outputDirectory = process.cwd();
// The time of day a headless run starts at.
const headlessStart = "time=12:00:00";

// A fresh copy of the game's data, without any saved files.
function freshGameDirectory() {
  const directory = fs.mkdtempSync(path.join(os.tmpdir(), "zoltriva-web-"));
  for (const name of fs.readdirSync(gameDirectory)) {
    if (/\.(dat|esi|zvq)$/i.test(name)) {
      fs.copyFileSync(path.join(gameDirectory, name), path.join(directory, name));
    }
  }
  return directory;
}

// The set-up of the screens case, and its screenshots.
const boardAndClueScript =
    "shot count\nkey 1\ntype ANNA\nkey ENTER\nkey M\nkey N\nshot board\nkey 2\nkey 1\nshot clue\n";

// Runs the key script headless; returns the directory of its screenshots.
function headlessRun(script) {
  const directory = freshGameDirectory();
  fs.writeFileSync(path.join(directory, "keys.txt"), script);
  execFileSync(program, ["--headless", "--dir", directory, "--keys",
    path.join(directory, "keys.txt"), "--shots", path.join(directory, "shots")]);
  return path.join(directory, "shots");
}

// Opens the game and gives it the first key, which only starts the sound.
async function startGame(browser, url, query = headlessStart) {
  const game = await openGamePage(browser, outputDirectory);
  await game.open(url, query);
  await game.page.keyboard.press("x");
  return game;
}

// A one-player set-up up to the first board: ANNA, male, her character.
async function setUpOnePlayer(game) {
  await game.waitForLog(/NUMBER OF PLAYERS/);
  await game.press("1");
  await game.type("ANNA");
  await game.press("Enter");
  await game.press("M");
  await game.press("N");
}

// A three-player set-up up to the first board (so no computer rings in).
async function setUpThreePlayers(game) {
  await game.waitForLog(/NUMBER OF PLAYERS/);
  await game.press("3");
  for (const [name, gender] of [["AL", "M"], ["BO", "M"], ["CY", "F"]]) {
    await game.waitForLog(/PLEASE TYPE YOUR NAME/, game.log.length);
    await game.type(name);
    await game.press("Enter");
    await game.press(gender);
    await game.press("N");
  }
  await game.waitForLog(/AL CHOOSE A CATEGORY/);
}

// A log line's game time, in seconds.
const logSeconds = (line) => Number(line.split(" ")[0]);

// Opens the page with `query`, sets up one player and chooses the first
// clue of category 2; the clue as the host says it.
async function playToFirstClue(game, url, query) {
  await game.open(url, query);
  await game.page.keyboard.press("x");
  await setUpOnePlayer(game);
  await game.waitForLog(/ say ANNA CHOOSE A CATEGORY$/);
  await game.press("2");
  await game.press("1");
  const header = await game.waitForLog(/ say .* \$100$/);
  return game.log[await game.waitForLog(/ say /, header + 1)].replace(/^\S+ say /, "");
}

// A person's pace: a look at a new screen (400 to 700 ms) before
// answering it, 30 to 300 ms between the keys of a response; drawn from a
// small generator of its own, so that a part repeats its gaps.
function personPace(seed) {
  let x = seed;
  const next = () => (x = (x * 1103515245 + 12345) % 2147483648) / 2147483648;
  const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
  return { look: () => sleep(400 + next() * 300), gap: () => sleep(30 + next() * 270) };
}

// For each clue of a set, by its first line: its phrase key and the
// response to type.
function answerSheet(setName) {
  const clues = readQuestionSet(process.env.ZOLTRIVA_ZVQ, path.join(gameDirectory, setName));
  return new Map(clues.map(({ clue, phraseKey, response }) => [clue, { key: phraseKey, response }]));
}

// A one-player game at a person's pace, with the page's keyboard: `clues`
// clues on the rows from `part` on, each rung in for, its phrase key, its
// response and Enter typed with a person's gaps, not when the game waits.
// Every first phrase key chooses the phrase, nothing reaches the response
// line before it, the line shows what was typed and the response is right.
// A bonus clue found on the way takes the smallest wager.
async function playAtPersonsPace(browser, url, part, clues) {
  const pace = personPace(part * 7919);
  const game = await startGame(browser, url);
  const keyboard = game.page.keyboard;
  let seen = await game.waitForLog(/NUMBER OF PLAYERS/);
  const next = async (pattern) => (seen = await game.waitForLog(pattern, seen + 1));
  await pace.look();
  await keyboard.press("1");
  await next(/PLEASE TYPE YOUR NAME/);
  await pace.look();
  for (const key of ["A", "N", "N", "A"]) {
    await keyboard.press(key);
    await pace.gap();
  }
  await keyboard.press("Enter");
  await next(/MALE OR FEMALE/);
  await pace.look();
  await keyboard.press("F");
  await next(/\(Y\/N\)/);
  await pace.look();
  await keyboard.press("N");
  const setName = game.log.find((line) => / questions /.test(line)).split(" ").pop();
  const answers = answerSheet(setName);
  const textAt = (line) => line.split(" ").slice(6).join(" ");
  for (let i = 0; i < clues; ++i) {
    await next(/ANNA CHOOSE A CATEGORY/);
    await pace.look();
    await keyboard.press(String(i % 6 + 1));
    await next(/ANNA ENTER A WAGER/);
    await pace.look();
    await keyboard.press(String(part + Math.floor(i / 6)));
    // The clue and the ring-in window's countdown, or a bonus clue's wager.
    const shown = await next(/ text lib0 3 257 154 0:07$|WANT TO WAGER/);
    await pace.look();
    if (!/WANT TO WAGER/.test(game.log[shown])) {
      await keyboard.press("Space");
    } else if (game.log[shown].includes("($5 TO")) {
      await keyboard.press("5");
      await pace.gap();
      await keyboard.press("Enter");
    } else {
      await keyboard.press("1");
    }
    const prompt = await next(/CHOOSE THE CORRECT PHRASE/);
    // The clue's first line: under the last header (baseline 20) before it.
    let header = prompt;
    while (!/ text game0 3 \d+ 20 /.test(game.log[header])) --header;
    const clue = textAt(game.log.slice(header + 1).find((line) => / text game0 3 /.test(line)));
    const answer = answers.get(clue);
    assert.ok(answer, `clue ${i + 1}: "${clue}" is not in ${setName}`);
    await pace.gap();
    await keyboard.press(answer.key);
    const phrase = await next(/ text lib0 3 1 154 /);
    for (const character of answer.response) {
      await pace.gap();
      await keyboard.press(character === " " ? "Space" : character);
    }
    await pace.gap();
    await keyboard.press("Enter");
    const verdict = await next(/\*\*\*  CORRECT QUESTION  \*\*\*|<<<  WRONG QUESTION  >>>/);
    const line164 = / text lib0 3 \d+ 164 /;
    const stray = game.log.slice(prompt + 1, phrase).filter((line) => line164.test(line));
    const phraseKeys = game.log.slice(prompt + 1, phrase)
        .filter((line) => line.endsWith(` key 0x3${answer.key} ${answer.key}`));
    const typed = game.log.slice(phrase + 1, verdict).filter((line) => line164.test(line))
        .map((line) => line.replace(/^\S+ text lib0 3 \d+ 164 /, "")).join("");
    console.log(`clue ${i + 1}: key ${answer.key}, typed "${typed}", ${textAt(game.log[verdict])}`);
    assert.deepEqual(stray, [], `clue ${i + 1}: a key before the phrase reached the response line`);
    assert.equal(phraseKeys.length, 1, `clue ${i + 1}: the phrase key was not taken once`);
    assert.equal(typed, answer.response, `clue ${i + 1}: the line shows what was not typed`);
    assert.match(game.log[verdict], /CORRECT QUESTION/, `clue ${i + 1}: judged wrong`);
  }
  game.checkNoErrors();
}

const cases = {
  // The same keys give the desktop's screens, pixel for pixel.
  async screens(browser, url) {
    const shots = headlessRun(boardAndClueScript);
    const game = await startGame(browser, url);
    await game.expectScreen(path.join(shots, "count.png"));
    await setUpOnePlayer(game);
    await game.waitForLog(/ANNA CHOOSE A CATEGORY/);
    await game.expectScreen(path.join(shots, "board.png"));
    await game.press("2");
    await game.press("1");
    await game.expectScreen(path.join(shots, "clue.png"));
    game.checkNoErrors();
  },

  // The played sets and the champions list outlive a reload.
  async saves(browser, url) {
    const game = await startGame(browser, url);
    const first = (await game.waitForLog(/ questions /));
    const firstSet = game.log[first].split(" ").pop();
    await game.page.waitForFunction(() => Module.zvSavesWritten >= 1, { timeout: wait_ms });
    await game.open(url, headlessStart);
    const second = game.log[await game.waitForLog(/ questions /)].split(" ").pop();
    assert.notEqual(second, firstSet, "a reload drew the same set again");

    // A list of one champion, put into the browser's storage as the page
    // keeps it, while no game runs.
    const champions = Buffer.alloc(160);
    Buffer.from("ZED\0\0\0\0\0\x28\x23\0\0\x02\0\x01\0", "latin1").copy(champions);
    await game.page.goto(`${url}rules.html`);
    await game.page.evaluate(async (bytes) => {
      const db = await new Promise((resolve, reject) => {
        const request = indexedDB.open("/saves");
        request.onsuccess = () => resolve(request.result);
        request.onerror = () => reject(request.error);
      });
      await new Promise((resolve, reject) => {
        const transaction = db.transaction(["FILE_DATA"], "readwrite");
        transaction.objectStore("FILE_DATA").put(
            { timestamp: new Date(), mode: 0o100644, contents: new Uint8Array(bytes) },
            "/saves/champs.zv");
        transaction.oncomplete = resolve;
        transaction.onerror = () => reject(transaction.error);
      });
      db.close();
    }, [...champions]);
    await game.open(url, headlessStart);
    await game.page.keyboard.press("x");
    await game.waitForLog(/NUMBER OF PLAYERS/);
    await game.press("1");
    await game.waitForLog(/ARE YOU RETURNING CHAMPION/);
    const asked = game.log.length;
    await game.press("Y");
    await game.waitForLog(/ ZED\b/, asked);
    game.checkNoErrors();

    // Without IndexedDB the game plays all the same, and the page says it
    // cannot save.
    const unsaved = await openGamePage(browser, outputDirectory);
    await unsaved.page.evaluateOnNewDocument(() => {
      Object.defineProperty(window, "indexedDB", { get: () => undefined });
    });
    await unsaved.open(url, headlessStart);
    await unsaved.waitForLog(/NUMBER OF PLAYERS/);
    const status = await unsaved.page.evaluate(() => {
      const line = document.getElementById("status");
      return line.hidden ? "" : line.textContent;
    });
    assert.match(status, /does not let the game save/);
    unsaved.checkNoErrors();
  },

  // Keys the game uses reach it and never scroll the page.
  async keys(browser, url) {
    const game = await startGame(browser, url);
    await game.page.evaluate(() => {
      document.body.style.overflow = "visible";
      document.body.style.height = "5000px";
      document.documentElement.style.overflow = "auto";
      window.zvKeptKeys = [];
      window.addEventListener("keydown", (event) => {
        if (event.defaultPrevented) zvKeptKeys.push(event.key);
      });
    });
    await game.waitForLog(/NUMBER OF PLAYERS/);
    await game.press("1");
    await game.waitForLog(/PLEASE TYPE YOUR NAME/);
    // "AB", Backspace, Space, "C": the name becomes "A C".
    for (const key of ["A", "B", "Backspace", "Space", "C", "F9", "ArrowDown", "Enter"]) {
      await game.press(key);
    }
    await game.waitForLog(/ A C$/);
    for (const logged of ["0x08 BACKSPACE", "0x20 SPACE", "0x00 F9", "0x00 DOWN"]) {
      assert.ok(game.logged(new RegExp(`key ${logged}`)), `the game never got ${logged}`);
    }
    await game.page.keyboard.press("Tab");
    await game.page.keyboard.press("F12");
    const kept = await game.page.evaluate(() => zvKeptKeys);
    for (const key of [" ", "Backspace", "F9", "ArrowDown"]) {
      assert.ok(kept.includes(key), `the page let the browser have ${key}`);
    }
    for (const key of ["Tab", "F12"]) {
      assert.ok(!kept.includes(key), `the page kept ${key} from the browser`);
    }
    assert.equal(await game.page.evaluate(() => window.scrollY), 0, "the page scrolled");
    game.checkNoErrors();
  },

  // Sound starts with the first key, which the game never sees, and the
  // tunes give real samples.
  async sound(browser, url) {
    const game = await openGamePage(browser, outputDirectory);
    await game.open(url, headlessStart);
    const before = await game.page.evaluate(() => ({
      overlay: document.getElementById("overlay").hidden ? "" :
          document.getElementById("overlay").textContent,
      context: Boolean(Module.zvAudioContext),
    }));
    assert.equal(before.overlay, "Press a key or click to start");
    assert.equal(before.context, false, "sound started before a key");
    await game.page.keyboard.press("7");
    await game.page.waitForFunction(
        () => Module.zvAudioContext && Module.zvAudioContext.state === "running",
        { timeout: wait_ms });
    // The theme tune plays while the title is up.
    await game.page.waitForFunction(() => Module.zvAudioPeak > 1000, { timeout: wait_ms });
    await game.waitForLog(/NUMBER OF PLAYERS/);
    assert.ok(!game.logged(/ key 0x37/), "the first key reached the game");
    game.checkNoErrors();
  },

  // The page's sound sleeps while the speaker is silent (the opening theme
  // plays through the set-up; the first board is quiet) and wakes for the
  // next tune, whose samples are real.
  async sound_sleep(browser, url) {
    const game = await startGame(browser, url);
    await setUpOnePlayer(game);
    await game.waitForLog(/ANNA CHOOSE A CATEGORY/);
    await game.page.waitForFunction(() => Module.zvAudioContext.state === "suspended",
        { timeout: wait_ms });
    await game.page.evaluate(() => {
      Module.zvAudioPeak = 0;
    });
    // A category chosen plays the select tune.
    await game.press("2");
    await game.page.waitForFunction(
        () => Module.zvAudioContext.state === "running" && Module.zvAudioPeak > 1000,
        { timeout: wait_ms });
    game.checkNoErrors();
  },

  // At a still board with the sound asleep the game sleeps over several
  // ticks: a key pressed in the middle of such a sleep is taken at once, at
  // the game time it was pressed, and the clue's countdown that follows
  // still counts each second in 64 ticks.
  async keyboard_sleep(browser, url) {
    const game = await startGame(browser, url);
    await setUpThreePlayers(game);
    await game.page.waitForFunction(() => Module.zvAudioContext.state === "suspended",
        { timeout: wait_ms });
    const keysBefore = game.log.length;
    const press = await game.page.evaluate(async () => {
      const pause = () => new Promise((resolve) => setTimeout(resolve, 1));
      // A fresh sleep of several ticks, 40 ms into it.
      const begun = Module.zvSleep;
      const looking = performance.now();
      while (Module.zvSleep === begun || Module.zvSleep.ms < 100) {
        if (performance.now() - looking > 10000) return { none: true };
        await pause();
      }
      const sleep = Module.zvSleep;
      while (performance.now() - sleep.startMs < 40) await pause();
      const into = performance.now() - sleep.startMs;
      if (Module.zvSleep !== sleep) return null;
      zvPage.pressKey("2");
      return { gameMs: sleep.gameMs + into, leftMs: sleep.ms - into };
    });
    assert.ok(press, "the long sleep ended before the key");
    assert.ok(!press.none, "no sleep of several ticks in 10 s at the still board");
    assert.ok(press.leftMs > 30, `the key came too near the sleep's end: ${press.leftMs} ms`);
    const key = game.log[await game.waitForLog(/ key 0x32 /, keysBefore)];
    const late = logSeconds(key) * 1000 - press.gameMs;
    assert.ok(Math.abs(late) < 8, `the key was taken ${late.toFixed(1)} ms after it was pressed: ${key}`);

    await game.press("1");
    const seconds = [];
    for (const left of ["0:07", "0:06", "0:05", "0:04"]) {
      seconds.push(logSeconds(game.log[await game.waitForLog(new RegExp(` ${left}$`))]));
    }
    for (let i = 1; i < seconds.length; ++i) {
      const gap = seconds[i] - seconds[i - 1];
      assert.ok(Math.abs(gap - 1) < 0.02, `a second of the countdown took ${gap.toFixed(3)} s`);
    }
    game.checkNoErrors();
  },

  // A hidden tab stops the game clock: a clue's countdown stands still.
  async hidden(browser, url) {
    const game = await startGame(browser, url);
    await setUpThreePlayers(game);
    await game.press("2");
    await game.press("1");
    const running = game.log[await game.waitForLog(/ 0:06$/)];
    const other = await browser.newPage();
    await other.bringToFront();
    await game.page.waitForFunction(() => document.hidden, { timeout: wait_ms });
    const hiddenAt = game.log.length;
    // The tab stays hidden for three seconds of the page's clock.
    await new Promise((resolve) => setTimeout(resolve, 3000));
    assert.ok(!game.logged(/ 0:0\d$/, hiddenAt), "the countdown moved while the tab was hidden");
    await game.page.bringToFront();
    const next = game.log[await game.waitForLog(/ 0:05$/)];
    assert.ok(logSeconds(next) - logSeconds(running) < 1.5,
        `the game clock ran on while hidden: ${running} / ${next}`);
    game.checkNoErrors();
  },

  // Keys at a person's pace: 33 clues in three parts of eleven.
  pace_1: (browser, url) => playAtPersonsPace(browser, url, 1, 11),
  pace_2: (browser, url) => playAtPersonsPace(browser, url, 2, 11),
  pace_3: (browser, url) => playAtPersonsPace(browser, url, 3, 11),
  // The host's lines: the live region holds the clue while it is shown;
  // with ?voice the browser's speech is asked to read it (a spy stands in
  // for the speech, ending each line after 300 ms), and the ring-in window
  // opens only once it has been read.
  async voice(browser, url) {
    const playClue = async (query) => {
      const game = await openGamePage(browser, outputDirectory);
      await game.page.evaluateOnNewDocument(() => {
        window.zvSpoken = [];
        window.zvSpokenEnded = [];
        const spy = function (utterance) {
          window.zvSpoken.push(utterance.text);
          setTimeout(() => {
            window.zvSpokenEnded.push(performance.now());
            if (utterance.onend) utterance.onend();
          }, 300);
        };
        Object.defineProperty(window.speechSynthesis, "speak", { value: spy });
      });
      const clue = await playToFirstClue(game, url, query);
      const region = await game.page.evaluate(
          () => document.getElementById("spoken").textContent);
      assert.ok(region.includes(clue), `the live region holds "${region}", not the clue`);
      const live = await game.page.evaluate(() => {
        const r = document.getElementById("spoken");
        return [r.getAttribute("aria-live"), r.getBoundingClientRect().width];
      });
      assert.deepEqual(live, ["polite", 1]);
      await game.waitForLog(/ 0:07$/);
      const spoken = await game.page.evaluate(() => window.zvSpoken);
      game.checkNoErrors();
      return { game, clue, spoken };
    };
    const quiet = await playClue(headlessStart);
    assert.deepEqual(quiet.spoken, [], "the browser's speech spoke with the voice off");
    const voiced = await playClue(`${headlessStart}&voice`);
    assert.ok(voiced.spoken.includes(voiced.clue.toLowerCase()),
        `speechSynthesis.speak was not given the clue: ${voiced.spoken.join(" / ")}`);
    // The window opened after the clue's line was read to its end.
    const ended = await voiced.game.page.evaluate(() => window.zvSpokenEnded.length);
    assert.ok(ended >= voiced.spoken.indexOf(voiced.clue.toLowerCase()) + 1,
        "the ring-in window opened before the clue had been read");
    const button = await voiced.game.page.evaluate(
        () => document.getElementById("voice").getAttribute("aria-pressed"));
    assert.equal(button, "true");
  },

  // F2 while the clue is read: the browser's speech reports the lines the
  // hush cancelled only a little later (as an error), after the clue said
  // again has begun; the ring-in window still waits for that line's end.
  async voice_again(browser, url) {
    const game = await openGamePage(browser, outputDirectory);
    await game.page.evaluateOnNewDocument(() => {
      window.zvReading = [];
      window.zvEnded = [];
      const finish = (utterance, handler) => {
        const k = window.zvReading.indexOf(utterance);
        if (k < 0) return;
        window.zvReading.splice(k, 1);
        if (handler) handler({ error: "interrupted" });
      };
      const speak = (utterance) => {
        window.zvReading.push(utterance);
        utterance.zvTimer = setTimeout(() => {
          window.zvEnded.push(utterance.text);
          finish(utterance, utterance.onend);
        }, 1500);
      };
      const cancel = () => {
        const stopped = window.zvReading.slice();
        for (const utterance of stopped) clearTimeout(utterance.zvTimer);
        setTimeout(() => stopped.forEach((u) => finish(u, u.onerror)), 200);
      };
      Object.defineProperty(window.speechSynthesis, "speak", { value: speak });
      Object.defineProperty(window.speechSynthesis, "cancel", { value: cancel });
    });
    const clue = await playToFirstClue(game, url, `${headlessStart}&voice`);
    await game.page.keyboard.press("F2");
    await game.waitForLog(/ 0:07$/);
    const ended = await game.page.evaluate(() => window.zvEnded);
    assert.ok(ended.includes(clue.toLowerCase()),
        `the ring-in window opened before the clue said again had been read (ended: ${ended.join(" / ")})`);
    game.checkNoErrors();
  },

  // The end of the game, orderly or on a fatal error, is said on the page,
  // with a button that plays again.
  async ending(browser, url) {
    const endedText = async (game) => {
      await game.page.waitForFunction(() => !document.getElementById("ended").hidden,
          { timeout: wait_ms });
      return game.page.evaluate(() => document.getElementById("ended").textContent);
    };
    const shots = headlessRun("key END\nkey END\n");
    const game = await startGame(browser, url);
    await game.waitForLog(/NUMBER OF PLAYERS/);
    await game.press("End");
    await game.waitForLog(/To exit hit END/);
    await game.press("End");
    assert.match(await endedText(game), /The game has ended\.\s*Play again/);
    // The canvas keeps the last screen, as the headless exit.png.
    await game.expectScreen(path.join(shots, "exit.png"));
    // Every key is the browser's again: Tab reaches "Play again".
    const kept = await game.page.evaluate(() => {
      const event = new KeyboardEvent("keydown", { key: " ", cancelable: true });
      document.dispatchEvent(event);
      return event.defaultPrevented;
    });
    assert.equal(kept, false, "the ended game still keeps the space bar");
    await Promise.all([game.page.waitForNavigation(), game.page.click("#again")]);
    await game.page.waitForFunction(() => Module.zvFrames > 0, { timeout: wait_ms });
    game.checkNoErrors();

    await game.page.goto(`${url}?log&time=25:00`);
    assert.match(await endedText(game),
        /The game stopped: the start time must be HH:MM or HH:MM:SS\s*Play again/);
    // Playing again drops the start time the game refused.
    await Promise.all([game.page.waitForNavigation(), game.page.click("#again")]);
    assert.equal(await game.page.evaluate(() => location.search), "?log");
    await game.page.waitForFunction(() => Module.zvFrames > 0, { timeout: wait_ms });

    // A site whose game data cannot be fetched says so instead of hanging.
    const broken = fs.mkdtempSync(path.join(os.tmpdir(), "zoltriva-site-"));
    for (const name of fs.readdirSync(site)) {
      if (name !== "zoltriva.data") fs.copyFileSync(path.join(site, name), path.join(broken, name));
    }
    const server = await serveSite(broken);
    try {
      const failing = await openGamePage(browser, outputDirectory);
      await failing.page.goto(server.url);
      assert.match(await endedText(failing), /The game stopped: .*zoltriva\.data/);
    } finally {
      await server.close();
    }
  },
};

// A one-player game on a phone, touch only, up to the first board: the
// tap that starts it, the player count, the name from the phone's keyboard,
// the gender and character.
async function touchSetUp(touch, name) {
  await touch.until(() => touch.page.evaluate(() =>
    document.getElementById("overlay").textContent === "Tap to start"), "offered a tap to start");
  await touch.tapScreen(160, 100);
  await touch.nextWait("choice");
  await touch.tapKey("1");
  const naming = await touch.nextWait("text");
  assert.equal(await touch.focusedId(), "typing", "the phone's keyboard was not opened for the name");
  await touch.typeText(name);
  await touch.step(200);
  await touch.softEnter();
  await touch.nextWait("choice", naming.index);
  await touch.tapKey("M");
  const character = await touch.nextWait("choice", touch.lastWait().index);
  await touch.tapKey("N");
  return character;
}

Object.assign(cases, {
  // A whole one-player game on a phone, touch and the phone's keyboard
  // only: the same screens as headless at the board and the clue, a typed
  // response, a bonus wager, the final round and the farewell.
  async touch_game(browser, url) {
    const shots = headlessRun(boardAndClueScript);
    const touch = await TouchGame.open(browser, url, headlessStart, outputDirectory);
    const saveLog = () => fs.writeFileSync(path.join(outputDirectory, "web-touch-game.log"),
        touch.game.log.join("\n"));
    process.on("exit", saveLog);
    await touchSetUp(touch, "ANNA");
    await touch.expectScreen(path.join(shots, "board.png"));
    // The cell of category 2, value 1.
    await touch.nextWait("category");
    await touch.tapScreen(88, 44);
    await touch.expectScreen(path.join(shots, "clue.png"));
    const met = await playToTheEnd(touch, { name: "ANNA", zvq, gameDirectory });
    for (const wait of ["text 1234", "number 0123456789", "any_key"]) {
      assert.ok(met.has(wait), `the game never waited as ${wait}: ${[...met].join(", ")}`);
    }
    assert.ok(touch.game.logged(/ text \S+ \d+ \d+ \d+ ANNA CAN BEGIN FINAL ZOLTRIVA$/),
        "no final round");
    assert.ok(touch.game.logged(/ THANK YOU FOR PLAYING$/), "no farewell");
    assert.ok(touch.game.logged(/ key 0x.. [A-Z]$/), "no typed letter reached the game");
    const panel = await touch.page.evaluate(() => !document.getElementById("touch").hidden);
    assert.ok(panel, "the touch controls were hidden without a hardware key");
    touch.game.checkNoErrors();
  },
});


// The page's layout at a phone's size as a small picture: the screenshot's
// mean colour in blocks of `block` x `block` pixels.
const layoutBlock = 6;
function layoutPicture(png) {
  const { width, height, rgb } = readRgbPng(png);
  const w = Math.floor(width / layoutBlock);
  const h = Math.floor(height / layoutBlock);
  const out = new Uint8Array(w * h * 3);
  for (let by = 0; by < h; ++by) {
    for (let bx = 0; bx < w; ++bx) {
      for (let channel = 0; channel < 3; ++channel) {
        let sum = 0;
        for (let y = 0; y < layoutBlock; ++y) {
          for (let x = 0; x < layoutBlock; ++x) {
            sum += rgb[((by * layoutBlock + y) * width + bx * layoutBlock + x) * 3 + channel];
          }
        }
        out[(by * w + bx) * 3 + channel] = Math.round(sum / (layoutBlock * layoutBlock));
      }
    }
  }
  return { width: w, height: h, rgb: out };
}

// Blocks whose colour differs by more than a font's or a scaler's
// difference could make.
function differentBlocks(a, b) {
  if (a.width !== b.width || a.height !== b.height) return a.width * a.height;
  let different = 0;
  for (let i = 0; i < a.width * a.height; ++i) {
    for (let channel = 0; channel < 3; ++channel) {
      if (Math.abs(a.rgb[3 * i + channel] - b.rgb[3 * i + channel]) > 64) {
        ++different;
        break;
      }
    }
  }
  return different;
}

// Reads the stored records of the game's saves, as { name: bytes or null }.
async function storedSaves(page) {
  return page.evaluate(async () => {
    const db = await new Promise((resolve, reject) => {
      const request = indexedDB.open("/saves");
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => reject(request.error);
    });
    const files = {};
    if (!db.objectStoreNames.contains("FILE_DATA")) return files;
    await new Promise((resolve, reject) => {
      const transaction = db.transaction(["FILE_DATA"], "readonly");
      const request = transaction.objectStore("FILE_DATA").openCursor();
      request.onsuccess = () => {
        const cursor = request.result;
        if (!cursor) return;
        const contents = cursor.value && cursor.value.contents;
        files[String(cursor.key)] = contents instanceof Uint8Array ? [...contents] : null;
        cursor.continue();
      };
      transaction.oncomplete = resolve;
      transaction.onerror = () => reject(transaction.error);
    });
    db.close();
    return files;
  });
}

// Puts records into the saves' store, as a page of the site, while no game runs.
async function storeRecords(page, records) {
  await page.evaluate(async (entries) => {
    const db = await new Promise((resolve, reject) => {
      const request = indexedDB.open("/saves", 21);
      request.onupgradeneeded = () => request.result.createObjectStore("FILE_DATA");
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => reject(request.error);
    });
    await new Promise((resolve, reject) => {
      const transaction = db.transaction(["FILE_DATA"], "readwrite");
      for (const [key, value] of entries) transaction.objectStore("FILE_DATA").put(value, key);
      transaction.oncomplete = resolve;
      transaction.onerror = () => reject(transaction.error);
    });
    db.close();
  }, records);
}

// The names in a champions file's bytes (16-byte entries, the name first).
function championNames(bytes) {
  const names = [];
  for (let at = 0; bytes && at + 16 <= bytes.length; at += 16) {
    const name = Buffer.from(bytes.slice(at, at + 8)).toString("latin1").replace(/\0.*$/s, "");
    if (name) names.push(name);
  }
  return names;
}

async function statusText(game) {
  return game.page.evaluate(() => {
    const line = document.getElementById("status");
    return line.hidden ? "" : line.textContent;
  });
}

Object.assign(cases, {
  // Upright and on its side, the controls stand beside the screen, never
  // over it, every one at least 44 px; the page looks as the kept
  // reference pictures do (tests/web/layouts, made with
  // ZOLTRIVA_UPDATE_REFERENCES=1).
  async layouts(browser, url) {
    const views = {
      portrait: { width: 390, height: 844 },
      landscape: { width: 844, height: 390 },
    };
    for (const [name, size] of Object.entries(views)) {
      const game = await openGamePage(browser, outputDirectory);
      await game.page.emulate({ viewport: { ...size, deviceScaleFactor: 1, isMobile: true, hasTouch: true },
        userAgent: "Mozilla/5.0 (Linux; Android 14) Mobile" });
      await game.open(url, headlessStart);
      await game.page.touchscreen.tap(size.width / 2, 60);
      await game.waitForLog(/ wait choice 123$/);
      await game.page.waitForSelector('#touch button[data-key="3"]', { timeout: wait_ms });
      const boxes = await game.page.evaluate(() => {
        const box = (element) => {
          const r = element.getBoundingClientRect();
          return { x: r.x, y: r.y, w: r.width, h: r.height };
        };
        return {
          screen: box(Module.canvas),
          buttons: [...document.querySelectorAll("#touch button")].map(box),
          scrollHeight: document.documentElement.scrollHeight,
        };
      });
      const inside = (b, o) => b.x < o.x + o.w && o.x < b.x + b.w && b.y < o.y + o.h && o.y < b.y + b.h;
      assert.ok(boxes.buttons.length >= 5, `${name}: only ${boxes.buttons.length} buttons`);
      for (const button of boxes.buttons) {
        assert.ok(button.w >= 44 && button.h >= 44, `${name}: a button of ${button.w} x ${button.h}`);
        assert.ok(!inside(button, boxes.screen), `${name}: a button covers the screen`);
        assert.ok(button.y + button.h <= size.height && button.x + button.w <= size.width,
            `${name}: a button off the page`);
      }
      assert.ok(boxes.screen.w >= size.width * (name === "portrait" ? 0.95 : 0.5),
          `${name}: the screen is only ${boxes.screen.w} px wide`);
      assert.ok(boxes.scrollHeight <= size.height, `${name}: the page scrolls`);
      // The screen shows the same picture (the podiums, the question) at any
      // moment of the prompt; the cursor block does not blink.
      const shot = layoutPicture(await game.page.screenshot({ type: "png" }));
      const reference = path.join(__dirname, "layouts", `${name}.png`);
      if (process.env.ZOLTRIVA_UPDATE_REFERENCES === "1") {
        fs.writeFileSync(reference, writeRgbPng(shot.width, shot.height, shot.rgb));
      }
      if (!fs.existsSync(reference)) {
        throw new Error(`no reference ${reference}: make it with ZOLTRIVA_UPDATE_REFERENCES=1`);
      }
      const different = differentBlocks(shot, readRgbPng(fs.readFileSync(reference)));
      if (different > shot.width * shot.height * 0.03) {
        const saved = path.join(outputDirectory, `web-layout-${name}.png`);
        fs.writeFileSync(saved, writeRgbPng(shot.width, shot.height, shot.rgb));
        throw new Error(`${name}: ${different} blocks differ from ${reference} (see ${saved})`);
      }
      // A hardware key hides the controls; the next touch brings them back.
      const shown = () => game.page.evaluate(() => !document.getElementById("touch").hidden);
      await game.page.keyboard.press("7");
      assert.equal(await shown(), false, `${name}: a key left the touch controls up`);
      await game.page.touchscreen.tap(size.width / 2, 60);
      assert.equal(await shown(), true, `${name}: a touch did not bring the controls back`);
      // So does a pad that connects, and a touch again.
      await game.page.evaluate(() => window.dispatchEvent(new Event("gamepadconnected")));
      assert.equal(await shown(), false, `${name}: a pad left the touch controls up`);
      await game.page.touchscreen.tap(size.width / 2, 60);
      assert.equal(await shown(), true, `${name}: a touch after a pad did not bring the controls back`);
      game.checkNoErrors();
      await game.page.close();
    }
    // A window smaller than the smallest page keeps the screen at its
    // smallest size and scrolls.
    const tiny = await openGamePage(browser, outputDirectory);
    await tiny.page.setViewport({ width: 180, height: 130 });
    await tiny.open(url, headlessStart);
    const fit = await tiny.page.evaluate(() => {
      const box = Module.canvas.getBoundingClientRect();
      const page = document.scrollingElement;
      return { w: box.width, h: box.height, scrolls: page.scrollHeight > innerHeight &&
          getComputedStyle(document.body).overflow === "auto" };
    });
    assert.ok(fit.w >= 160 && fit.h >= 120, `the screen shrank to ${fit.w} x ${fit.h}`);
    assert.ok(fit.scrolls, "a tiny window does not scroll");
  },

  // Once opened, the site plays without a connection; a new build is
  // announced while a game runs and taken at the next start, its old
  // cache removed.
  async offline(browser) {
    const copy = fs.mkdtempSync(path.join(os.tmpdir(), "zoltriva-site-"));
    for (const name of fs.readdirSync(site)) fs.copyFileSync(path.join(site, name), path.join(copy, name));
    const server = await serveSite(copy);
    const cacheNames = (game) => game.page.evaluate(() => caches.keys());
    let game;
    try {
      game = await startGame(browser, server.url);
      await game.page.waitForFunction(async () => {
        const registration = await navigator.serviceWorker.getRegistration();
        return Boolean(registration && registration.active && navigator.serviceWorker.controller);
      }, { timeout: wait_ms, polling: 100 });
      const [first] = await cacheNames(game);
      assert.match(first, /^zoltriva-[0-9a-f]{16}$/);
      await game.waitForLog(/NUMBER OF PLAYERS/);
      // A new build on the site: the running game says it is ready.
      const worker = path.join(copy, "sw.js");
      fs.writeFileSync(worker, fs.readFileSync(worker, "latin1").replace(/const version = "[0-9a-f]+"/,
          'const version = "0123456789abcdef"'), "latin1");
      await game.page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
      await game.page.waitForFunction(() => !document.getElementById("update").hidden,
          { timeout: wait_ms });
    } finally {
      await server.close();
    }
    // Offline, the next start takes the new build and plays.
    for (let tries = 0; ; ++tries) {
      try {
        await game.open(server.url, headlessStart);
        const names = await cacheNames(game);
        if (names.length === 1 && names[0] === "zoltriva-0123456789abcdef") break;
      } catch (error) {
        if (tries > 20) throw error;
      }
      if (tries > 20) throw new Error(`the new build was never taken: ${await cacheNames(game)}`);
      await new Promise((resolve) => setTimeout(resolve, 250));
    }
    await game.page.keyboard.press("x");
    await game.waitForLog(/NUMBER OF PLAYERS/);
    await game.press("1");
    await game.waitForLog(/PLEASE TYPE YOUR NAME/);
  },

  // Two tabs of one browser, open together, both play a game to its end
  // with a champion: the first keeps the saves, the second says it plays without saving,
  // and the stored list and played sets are the first tab's, whole.
  async two_tabs(browser, url) {
    const first = await TouchGame.open(browser, url, headlessStart, outputDirectory);
    await first.until(() => first.page.evaluate(() => Module.zvSavesWork), "saved");
    const second = await TouchGame.open(browser, url, "time=12:30:00", outputDirectory);
    assert.match(await statusText(second.game), /open in another tab/);
    assert.equal(await first.page.evaluate(() => Module.zvStatusLines || 0), 0);
    const play = async (touch, name) => {
      await touchSetUp(touch, name);
      await playToTheEnd(touch, { name, zvq, gameDirectory });
      assert.ok(touch.game.logged(new RegExp(` ${name} {12}\\$\\d+$`)), `${name} was not the champion`);
    };
    // A tab in the background draws nothing and its game clock stands
    // still, so the two play in turn, each in front, both open throughout.
    await first.page.bringToFront();
    await play(first, "ANNA");
    await second.page.bringToFront();
    await play(second, "BORIS");
    // What is stored, read from a page of the site beside the two (theirs
    // run on virtual time, standing still between the test's steps).
    const reader = await browser.newPage();
    await reader.goto(`${url}rules.html`);
    const files = await storedSaves(reader);
    assert.deepEqual(championNames(files["/saves/champs.zv"]), ["ANNA"]);
    const firstSet = first.game.log.find((line) => / questions /.test(line)).split(" ").pop();
    const secondSet = second.game.log.find((line) => / questions /.test(line)).split(" ").pop();
    assert.notEqual(firstSet, secondSet);
    assert.ok(files["/saves/flags.zv"] && files["/saves/flags.zv"].length > 0, "no played sets stored");
    first.game.checkNoErrors();
    second.game.checkNoErrors();
  },

  // With the browser's storage quota used up, the game plays on unsaved
  // and says so once.
  async quota(browser, url) {
    const game = await openGamePage(browser, outputDirectory);
    const cdp = await game.page.createCDPSession();
    // A quota of one byte (0 would mean none set).
    await cdp.send("Storage.overrideQuotaForOrigin", { origin: url.replace(/\/$/, ""), quotaSize: 1 });
    await game.open(url, headlessStart);
    await game.page.keyboard.press("x");
    await game.waitForLog(/NUMBER OF PLAYERS/);
    await game.press("1");
    await game.waitForLog(/PLEASE TYPE YOUR NAME/);
    await game.type("ANNA");
    await game.press("Enter");
    await game.waitForLog(/ARE YOU MALE OR FEMALE/);
    assert.match(await statusText(game), /could not save|does not let the game save/);
    assert.equal(await game.page.evaluate(() => Module.zvStatusLines), 1, "said more than once");
    assert.equal(await game.page.evaluate(() => Module.zvSavesWork), false);
  },

  // Stored records without readable contents are read as empty files, as
  // the desktop reads damaged ones: the game plays, logs and saves on.
  async damaged_saves(browser, url) {
    const game = await openGamePage(browser, outputDirectory);
    await game.page.goto(`${url}rules.html`);
    await storeRecords(game.page, [
      ["/saves", { timestamp: new Date(), mode: 0o40777 }],
      ["/saves/champs.zv", { timestamp: new Date(), mode: 0o100644 }],
      ["/saves/flags.zv", { timestamp: new Date(), mode: 0o100644, contents: [1, 2, 3] }],
    ]);
    for (let visit = 0; visit < 2; ++visit) {
      await game.open(url, headlessStart);
      await game.page.keyboard.press("x");
      await game.waitForLog(/NUMBER OF PLAYERS/);
      assert.equal(await statusText(game), "");
      await game.page.waitForFunction(() => Module.zvSavesWork && Module.zvSavesWritten >= 1,
          { timeout: wait_ms });
      await game.press("1");
      await game.waitForLog(/PLEASE TYPE YOUR NAME/);
      assert.ok(!game.logged(/RETURNING CHAMPION/), "an empty list offered a champion");
    }
    const files = await storedSaves(game.page);
    assert.ok(Array.isArray(files["/saves/flags.zv"]) && files["/saves/flags.zv"].length > 0,
        "the played sets were not stored again");
    game.checkNoErrors();
  },
});

async function main() {
  const name = process.argv[2];
  if (!cases[name]) {
    console.error(`usage: node web_test.js ${Object.keys(cases).join("|")}`);
    process.exit(2);
  }
  for (const [variable, value] of Object.entries({ ZOLTRIVA_WEB_SITE: site,
    ZOLTRIVA_PROGRAM: program, ZOLTRIVA_GAME_DIR: gameDirectory, ZOLTRIVA_ZVQ: zvq })) {
    if (!value) throw new Error(`${variable} is not set`);
  }
  if (!fs.existsSync(path.join(site, "zoltriva.wasm"))) {
    throw new Error(`no site in ${site}: run ./web --build-only (./test does)`);
  }
  await withBrowser(site, (browser, server) => cases[name](browser, server.url));
  console.log(`web ${name}: passed`);
}

main().catch((error) => {
  console.error(error.stack || String(error));
  process.exit(1);
});
