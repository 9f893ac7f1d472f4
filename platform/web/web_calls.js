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
  vx_page_wait__deps: ['$Asyncify'],
  vx_page_wait: function (timeoutMs) {
    return Asyncify.handleSleep(function (wakeUp) {
      Module.vxPage.wait(timeoutMs, wakeUp);
    });
  },
  vx_page_set_title: function (utf8, length) {
    document.title = UTF8ToString(utf8, length);
  },
  vx_page_alarm: function (frequencyHz, durationMs) {
    Module.vxPage.alarm(frequencyHz, durationMs);
  },
});
