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
const { TouchGame, playToTheEnd } = require("./touch_game.js");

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
    const kept = await game.page.evaluate(() => zvKeptKeys);
    for (const key of [" ", "Backspace", "F9", "ArrowDown"]) {
      assert.ok(kept.includes(key), `the page let the browser have ${key}`);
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

  // A hidden tab stops the game clock: a clue's countdown stands still.
  async hidden(browser, url) {
    const game = await startGame(browser, url);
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
    const seconds = (line) => Number(line.split(" ")[0]);
    assert.ok(seconds(next) - seconds(running) < 1.5,
        `the game clock ran on while hidden: ${running} / ${next}`);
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
    const game = await startGame(browser, url);
    await game.waitForLog(/NUMBER OF PLAYERS/);
    await game.press("End");
    await game.waitForLog(/To exit hit END/);
    await game.press("End");
    assert.match(await endedText(game), /The game has ended\.\s*Play again/);
    await Promise.all([game.page.waitForNavigation(), game.page.click("#again")]);
    await game.page.waitForFunction(() => Module.zvFrames > 0, { timeout: wait_ms });
    game.checkNoErrors();

    await game.page.goto(`${url}?time=25:00`);
    assert.match(await endedText(game),
        /The game stopped: the start time must be HH:MM or HH:MM:SS\s*Play again/);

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
  await touch.tapKey("ENTER");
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
