// The calls of web_page_calls.h, answered by the page (web_page.js keeps Module.vxPage).
mergeInto(LibraryManager.library, {
  vx_page_screen_size: function () {
    var s = Module.vxPage.screenSize();
    return (s.h << 16) | s.w;
  },
  vx_page_present: function (pixels, width, height, rects, count) {
    Module.vxPage.present(pixels, width, height, rects, count);
  },
  vx_page_take_event: function (fields) {
    return Module.vxPage.takeEvent(fields);
  },
  // Woken as any callback of the runtime is, so that once main has returned the program
  // ends as one that exits does (Module.onExit).
  vx_page_wait__deps: ['$Asyncify', '$callUserCallback'],
  vx_page_wait: function (timeoutMs) {
    return Asyncify.handleSleep(function (wakeUp) {
      Module.vxPage.wait(timeoutMs, function (woken) {
        callUserCallback(function () {
          wakeUp(woken);
        });
      });
    });
  },
  // fsync: a file of C: is written to IndexedDB before it returns, and a write the browser
  // refuses (its storage full, or none given) fails it with EIO. The toolchain's own version
  // hands the error back in a form that reads as success.
  fd_sync__deps: ['$Asyncify', '$SYSCALLS', '$FS'],
  fd_sync: function (fd) {
    var stream;
    try {
      stream = SYSCALLS.getStreamFromFD(fd);
    } catch (e) {
      if (!(e instanceof FS.ErrnoError)) throw e;
      return e.errno;
    }
    return Asyncify.handleSleep(function (wakeUp) {
      var mount = stream.node.mount;
      if (!mount.type.syncfs) return wakeUp(0);
      mount.type.syncfs(mount, false, function (err) {
        wakeUp(err ? {{{ cDefine('EIO') }}} : 0);
      });
    });
  },
  vx_page_set_title: function (utf8, length) {
    document.title = UTF8ToString(utf8, length);
  },
  vx_page_alarm: function (frequencyHz, durationMs) {
    Module.vxPage.alarm(frequencyHz, durationMs);
  },
});
