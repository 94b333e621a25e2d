// Times the browser version in headless Chromium: a blank page's processor
// time over 10 s, page load to the title page drawn (five loads), then the
// processor time of the renderer and of all the browser's processes over
// 10 s at the player-count prompt (the opening theme plays), over 10 s at
// the first board once the page's sound sleeps, and over 5 s of a clue's
// countdown (three players, so no computer rings in), sound started; and
// how long the sound takes to wake for the tune of the category chosen.
// usage: node web_bench.js SITE_DIRECTORY
"use strict";
const path = require("node:path");
const { withBrowser, openGamePage } = require(path.join(__dirname, "../tests/web/game_page.js"));

// The processor time so far of the browser's processes, in seconds, by
// kind ("renderer", "browser", "GPU", "utility" for the audio service).
async function processSeconds(browser) {
  const session = await browser.target().createCDPSession();
  const { processInfo } = await session.send("SystemInfo.getProcessInfo");
  await session.detach();
  const byKind = {};
  for (const process of processInfo) byKind[process.type] = (byKind[process.type] || 0) + process.cpuTime;
  return byKind;
}

// The share of one core the renderers took over `seconds`, and all the
// browser's processes, with what each kind of process took.
async function cpuShare(browser, seconds) {
  const before = await processSeconds(browser);
  await new Promise((resolve) => setTimeout(resolve, seconds * 1000));
  const after = await processSeconds(browser);
  const share = (kind) => 100 * ((after[kind] || 0) - (before[kind] || 0)) / seconds;
  const kinds = Object.keys(after);
  const all = kinds.reduce((sum, kind) => sum + share(kind), 0);
  const parts = kinds.map((kind) => `${kind} ${share(kind).toFixed(2)}%`).join(", ");
  return `renderer ${share("renderer").toFixed(1)}% of one core; all processes ${all.toFixed(2)}% (${parts})`;
}

async function main() {
  await withBrowser(process.argv[2], async (browser, site) => {
    const game = await openGamePage(browser, process.cwd());
    await game.page.goto("about:blank");
    await new Promise((resolve) => setTimeout(resolve, 1000));
    console.log(`a blank page: ${await cpuShare(browser, 10)}`);
    const loads = [];
    for (let i = 0; i < 5; ++i) {
      await game.open(site.url, "time=12:00:00");
      loads.push(await game.page.evaluate(() => Module.zvFirstFrameMs));
    }
    console.log(`page load to the title page: ${loads.map((ms) => ms.toFixed(0)).join(", ")} ms`);

    await game.page.keyboard.press("x");
    await game.waitForLog(/NUMBER OF PLAYERS/);
    await new Promise((resolve) => setTimeout(resolve, 1000));
    console.log(`at the player-count prompt: ${await cpuShare(browser, 10)}`);

    await game.press("3");
    for (const name of ["AL", "BO", "CY"]) {
      await game.waitForLog(/PLEASE TYPE YOUR NAME/, game.log.length);
      await game.type(name);
      await game.press("Enter");
      await game.press("M");
      await game.press("N");
    }
    await game.waitForLog(/AL CHOOSE A CATEGORY/);
    await game.page.waitForFunction(() => Module.zvAudioContext.state === "suspended",
        { timeout: 60000 });
    await new Promise((resolve) => setTimeout(resolve, 1000));
    console.log(`at the first board, sound asleep: ${await cpuShare(browser, 10)}`);

    await game.page.evaluate(() => {
      const wake = Module.zvWakeSound;
      Module.zvWakeSound = function () {
        const asked = performance.now();
        Module.zvAudioContext.onstatechange = () => {
          if (Module.zvAudioContext.state === "running") window.zvWakeMs = performance.now() - asked;
        };
        wake();
      };
    });
    await game.press("2");
    await game.press("1");
    await game.waitForLog(/ 0:07$/);
    console.log(`during a clue's countdown: ${await cpuShare(browser, 5)}`);
    console.log(`the sound awake again after ${(await game.page.evaluate(() => zvWakeMs)).toFixed(1)} ms`);
  });
}

main().catch((error) => {
  console.error(error.stack || String(error));
  process.exit(1);
});
