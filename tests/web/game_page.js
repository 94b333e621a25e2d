// The built site in headless Chromium, for the browser tests: a local
// server, Debian's chromium through puppeteer-core, and a page of the game
// whose event log (the page's ?log) is gathered from the console.
"use strict";
const fs = require("node:fs");
const path = require("node:path");
const puppeteer = require("puppeteer-core");
const { serveSite } = require("./site_server.js");
const { readRgbPng } = require("./png.js");

const chromium = "/usr/bin/chromium";
// Every wait is for a condition, with room for a slow, busy machine.
const wait_ms = 60000;
// The keyboard reads that make the game ready for the next key: about
// 0.2 s of a waiting game at 18.2 ticks a second (two looks a tick: one
// that finds nothing, one that waits), as headless runs wait.
const reads_when_ready = 8;

// Runs `body(browser, site)` with a fresh browser profile and a server for
// `siteDirectory`, closing both however it ends.
async function withBrowser(siteDirectory, body) {
  if (!fs.existsSync(chromium)) {
    throw new Error(`no ${chromium}: Debian's chromium is needed (./test installs it)`);
  }
  const site = await serveSite(siteDirectory);
  const browser = await puppeteer.launch({
    executablePath: chromium,
    headless: true,
    // Root cannot use Chromium's sandbox.
    args: ["--no-sandbox"],
  });
  try {
    await body(browser, site);
  } finally {
    await browser.close();
    await site.close();
  }
}

class GamePage {
  constructor(page, outputDirectory) {
    this.page = page;
    this.outputDirectory = outputDirectory;
    this.log = []; // event log lines, in order
    this.errors = []; // console errors and uncaught exceptions
    this.waiters = [];
    page.on("console", (message) => {
      const text = message.text();
      if (message.type() === "error") this.errors.push(text);
      if (message.type() === "log" && /^\d+\.\d{3} /.test(text)) this.addLine(text);
    });
    page.on("pageerror", (error) => this.errors.push(error.message));
  }

  addLine(line) {
    this.log.push(line);
    this.waiters = this.waiters.filter((waiter) => !waiter());
  }

  // Opens the game with page parameters `query` (the event log is always on).
  async open(url, query = "") {
    this.log = [];
    await this.page.goto(`${url}?log${query ? "&" + query : ""}`);
    await this.page.waitForFunction(() => window.Module && Module.zvFrames > 0,
        { timeout: wait_ms });
  }

  // The index of the first log line from `from` on that matches `pattern`,
  // once there is one.
  waitForLog(pattern, from = 0) {
    const find = () => this.log.findIndex((line, i) => i >= from && pattern.test(line));
    return new Promise((resolve, reject) => {
      const timer = setTimeout(() => {
        reject(new Error(`never logged ${pattern}; last lines:\n${this.log.slice(-8).join("\n")}`));
      }, wait_ms);
      const check = () => {
        const index = find();
        if (index < 0) return false;
        clearTimeout(timer);
        resolve(index);
        return true;
      };
      if (!check()) this.waiters.push(check);
    });
  }

  logged(pattern, from = 0) {
    return this.log.some((line, i) => i >= from && pattern.test(line));
  }

  // Presses `key` (a puppeteer key name) once the game waits for a key.
  async press(key) {
    const reads = await this.page.evaluate(() => Module.zvKeyboardReads || 0);
    await this.page.waitForFunction((since, more) => Module.zvKeyboardReads >= since + more,
        { timeout: wait_ms }, reads, reads_when_ready);
    await this.page.keyboard.press(key);
  }

  async type(text) {
    for (const character of text) await this.press(character);
  }

  // Waits until the canvas shows exactly the headless screenshot `pngPath`;
  // on a timeout the canvas is saved beside the test's output.
  async expectScreen(pngPath) {
    const name = path.basename(pngPath, ".png");
    await installScreenCheck(this.page, pngPath);
    try {
      await this.page.waitForFunction(() => zvDifferentPixels() === 0,
          { timeout: wait_ms, polling: 50 });
    } catch {
      const different = await this.page.evaluate(() => zvDifferentPixels());
      const shot = path.join(this.outputDirectory, `web-${name}.png`);
      const url = await this.page.evaluate(() => Module.canvas.toDataURL("image/png"));
      fs.writeFileSync(shot, Buffer.from(url.split(",")[1], "base64"));
      throw new Error(`the canvas never showed ${name}.png: ${different} pixels differ (see ${shot})`);
    }
  }

  // Console errors fail a test: the game must load and run without any.
  checkNoErrors() {
    if (this.errors.length > 0) throw new Error(`console errors:\n${this.errors.join("\n")}`);
  }
}

// Puts `zvDifferentPixels()` in the page: how many pixels of the canvas
// differ from the headless screenshot `pngPath` (all of them when the
// canvas has another size).
async function installScreenCheck(page, pngPath) {
  const { width, height, rgb } = readRgbPng(fs.readFileSync(pngPath));
  await page.evaluate((expected, w, h) => {
    const bytes = Uint8Array.from(atob(expected), (c) => c.charCodeAt(0));
    window.zvDifferentPixels = function () {
      const canvas = Module.canvas;
      if (canvas.width !== w || canvas.height !== h) return w * h;
      const shown = canvas.getContext("2d").getImageData(0, 0, w, h).data;
      let different = 0;
      for (let i = 0; i < w * h; ++i) {
        if (shown[4 * i] !== bytes[3 * i] || shown[4 * i + 1] !== bytes[3 * i + 1] ||
            shown[4 * i + 2] !== bytes[3 * i + 2] || shown[4 * i + 3] !== 255) ++different;
      }
      return different;
    };
  }, Buffer.from(rgb).toString("base64"), width, height);
}

async function openGamePage(browser, outputDirectory) {
  return new GamePage(await browser.newPage(), outputDirectory);
}

module.exports = { withBrowser, openGamePage, installScreenCheck, wait_ms };
