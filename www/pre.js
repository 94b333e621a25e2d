// Linked into zoltriva.js (emcc --pre-js), so it sees the program's file
// system. The game's own files (flags.zv, champs.zv) live in /saves, kept
// in the browser's IndexedDB: loaded before the game starts, written back
// after every change the game makes. Where IndexedDB cannot be used the
// game still plays, without saving, and the page says so.
Module["preRun"] = Module["preRun"] || [];
Module["preRun"].push(function () {
  var saving = false; // a write-back is running
  var again = false; // another change came while it ran
  Module.zvSavesWork = false;
  Module.zvSavesWritten = 0;

  function failed(error) {
    Module.zvSavesWork = false;
    Module.zvSavesFailed(String(error && error.message ? error.message : error));
  }

  function written(error) {
    if (error) failed(error);
    if (again && Module.zvSavesWork) {
      again = false;
      FS.syncfs(false, written);
      return;
    }
    saving = false;
    Module.zvSavesWritten++;
  }

  Module.zvSaveFiles = function () {
    if (!Module.zvSavesWork) return;
    if (saving) {
      again = true;
      return;
    }
    saving = true;
    FS.syncfs(false, written);
  };

  // Some browsers have no IndexedDB, or throw on touching it when storage
  // is refused; the game then keeps its files in memory only.
  function indexedDBMissing() {
    try {
      return !self.indexedDB;
    } catch (error) {
      return true;
    }
  }

  FS.mkdir("/saves");
  if (indexedDBMissing()) {
    failed("no IndexedDB");
    return;
  }
  try {
    FS.mount(IDBFS, {}, "/saves");
  } catch (error) {
    failed(error);
    return;
  }
  addRunDependency("saves");
  FS.syncfs(true, function (error) {
    if (error) failed(error);
    else Module.zvSavesWork = true;
    removeRunDependency("saves");
  });
});
