// Linked into zoltriva.js (emcc --pre-js), so it sees the program's file
// system. The game's own files (flags.zv, champs.zv) live in /saves, kept
// in the browser's IndexedDB (database "/saves", store "FILE_DATA", one
// record a file: { timestamp, mode, contents }): read before the game
// starts, written back after every change the game makes.
//
// - One tab at a time keeps the saves: the first holds a lock across the
//   browser's tabs (Web Locks) while it is open and its storage answers;
//   another tab plays with the files as they were stored, without saving,
//   and says so.
// - A stored record that cannot be read as a file's bytes gives an empty
//   file, which the game reads as the desktop reads a damaged file; saving
//   stays on.
// - A write the browser refuses (storage full) stops saving with one
//   message; the game goes on. Storage that never answers delays the
//   start by at most a few seconds.
// Where IndexedDB cannot be used at all the game plays without saving,
// and the page says so.
Module["preRun"] = Module["preRun"] || [];
Module["preRun"].push(function () {
  var directory = "/saves";
  var databaseVersion = 21; // as emscripten's IDBFS has it, so older saves still open
  var storeName = "FILE_DATA";
  var lockName = "zoltriva-saves";
  // How long a start waits for another tab's lock (a reload's old page
  // may still hold it a moment) and for the storage to answer.
  var lockWaitMs = 1500;
  var storageWaitMs = 6000;

  var database = null;
  var stored = {}; // each file's bytes as last stored, by name
  var saving = false; // a write-back is running
  var again = false; // another change came while it ran
  Module.zvSavesWork = false;
  Module.zvSavesWritten = 0;

  function text(error) {
    return String(error && error.message ? error.message : error);
  }

  function failed(error) {
    Module.zvSavesWork = false;
    Module.zvSavesFailed(text(error));
  }

  function stopped(error) {
    if (!Module.zvSavesWork) return;
    Module.zvSavesWork = false;
    Module.zvSavesStopped(text(error));
  }

  // Lets the saves' lock go, for a tab that holds it but does not save.
  var releaseSaves = function () {};

  // Resolves to true once this tab holds the saves' lock (or the browser
  // has no Web Locks), false when another tab keeps it.
  function claimSaves() {
    if (!self.navigator || !navigator.locks) return Promise.resolve(true);
    return new Promise(function (resolve) {
      var options = self.AbortSignal && AbortSignal.timeout ?
          { signal: AbortSignal.timeout(lockWaitMs) } : { ifAvailable: true };
      navigator.locks.request(lockName, options, function (lock) {
        resolve(Boolean(lock));
        // Held until the page goes, or until the tab plays unsaved.
        return lock ? new Promise(function (release) { releaseSaves = release; }) : null;
      }).catch(function () {
        resolve(false);
      });
    });
  }

  function openDatabase() {
    return new Promise(function (resolve, reject) {
      var request = indexedDB.open(directory, databaseVersion);
      request.onupgradeneeded = function () {
        var db = request.result;
        var store = db.objectStoreNames.contains(storeName) ?
            request.transaction.objectStore(storeName) : db.createObjectStore(storeName);
        if (!store.indexNames.contains("timestamp")) {
          store.createIndex("timestamp", "timestamp", { unique: false });
        }
      };
      request.onsuccess = function () {
        resolve(request.result);
      };
      request.onerror = function () {
        reject(request.error);
      };
      request.onblocked = function () {
        reject(new Error("the storage is held by an older page"));
      };
    });
  }

  // A record's bytes; a record without readable contents gives none.
  function recordBytes(record) {
    var contents = record && record.contents;
    if (contents instanceof Uint8Array) return contents;
    if (contents instanceof ArrayBuffer) return new Uint8Array(contents);
    if (ArrayBuffer.isView(contents)) {
      return new Uint8Array(contents.buffer, contents.byteOffset, contents.byteLength);
    }
    return new Uint8Array(0);
  }

  function isDirectoryRecord(record) {
    return record && typeof record.mode === "number" && FS.isDir(record.mode);
  }

  // Every stored file into /saves.
  function loadFiles(db) {
    return new Promise(function (resolve, reject) {
      var transaction = db.transaction([storeName], "readonly");
      var request = transaction.objectStore(storeName).openCursor();
      var files = {};
      request.onsuccess = function () {
        var cursor = request.result;
        if (!cursor) return;
        var key = String(cursor.key);
        var name = key.slice(directory.length + 1);
        if (key.indexOf(directory + "/") === 0 && name !== "" && name.indexOf("/") < 0 &&
            !isDirectoryRecord(cursor.value)) {
          files[name] = recordBytes(cursor.value);
        }
        cursor.continue();
      };
      transaction.oncomplete = function () {
        resolve(files);
      };
      transaction.onerror = function () {
        reject(transaction.error);
      };
    });
  }

  function storeFiles(files, keep) {
    for (var name in files) {
      FS.writeFile(directory + "/" + name, files[name]);
      if (keep) stored[name] = files[name].slice();
    }
  }

  // The files of /saves now: name -> bytes.
  function currentFiles() {
    var files = {};
    FS.readdir(directory).forEach(function (name) {
      if (name === "." || name === "..") return;
      var path = directory + "/" + name;
      if (FS.isFile(FS.stat(path).mode)) files[name] = FS.readFile(path);
    });
    return files;
  }

  function sameBytes(a, b) {
    if (!a || !b || a.length !== b.length) return false;
    for (var i = 0; i < a.length; ++i) {
      if (a[i] !== b[i]) return false;
    }
    return true;
  }

  // Writes what changed since the last write-back in one transaction.
  function writeBack(done) {
    var files;
    try {
      files = currentFiles();
    } catch (error) {
      done(error);
      return;
    }
    var transaction;
    try {
      transaction = database.transaction([storeName], "readwrite");
      var store = transaction.objectStore(storeName);
      for (var name in files) {
        if (sameBytes(files[name], stored[name])) continue;
        store.put({ timestamp: new Date(), mode: 33188, contents: files[name] },
            directory + "/" + name);
      }
      for (var old in stored) {
        if (!(old in files)) store.delete(directory + "/" + old);
      }
    } catch (error) {
      done(error);
      return;
    }
    transaction.oncomplete = function () {
      stored = {};
      for (var name in files) stored[name] = files[name].slice();
      done(null);
    };
    transaction.onabort = function () {
      done(transaction.error || new Error("the write was refused"));
    };
  }

  function written(error) {
    if (error) stopped(error);
    if (again && Module.zvSavesWork) {
      again = false;
      writeBack(written);
      return;
    }
    again = false;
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
    writeBack(written);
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

  FS.mkdir(directory);
  if (indexedDBMissing()) {
    failed("no IndexedDB");
    return;
  }
  addRunDependency("saves");
  var started = false;
  function start() {
    if (started) return false;
    started = true;
    removeRunDependency("saves");
    return true;
  }
  var timer = setTimeout(function () {
    if (start()) failed("the browser's storage does not answer");
  }, storageWaitMs);
  var ours = false;
  claimSaves().then(function (claimed) {
    ours = claimed;
    return openDatabase();
  }).then(function (db) {
    return loadFiles(db).then(function (files) {
      if (started) {
        // Too late: the game already plays unsaved.
        db.close();
        releaseSaves();
        return;
      }
      storeFiles(files, ours);
      if (ours) {
        database = db;
        Module.zvSavesWork = true;
      } else {
        db.close();
        Module.zvSavesElsewhere();
      }
    });
  }).catch(function (error) {
    releaseSaves();
    if (!started) failed(error);
  }).then(function () {
    clearTimeout(timer);
    start();
  });
});
