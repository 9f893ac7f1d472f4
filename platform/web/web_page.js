// The page's side of the web device: the canvas that shows the screen, the input it takes
// (keyboard, mouse, wheel, size, focus), the alarm, the C: drive kept in IndexedDB and the two
// controls that bring settings files in from the user's disk and take them out again.
Module.vxPage = (function () {
  'use strict';
  // InputEvent::Type, Key, Modifier and MouseButton by number (input_event.h).
  const T = { KeyDown: 1, KeyUp: 2, MouseDown: 3, MouseUp: 4, MouseMove: 5, Wheel: 6, Resize: 7, FocusLost: 11 };
  const K = { Character: 1, Space: 6, F1: 17, Alt: 31 };
  const NAMED = {
    Enter: 2, Escape: 3, Esc: 3, Tab: 4, Backspace: 5, ' ': 6, Spacebar: 6,
    ArrowUp: 7, Up: 7, ArrowDown: 8, Down: 8, ArrowLeft: 9, Left: 9, ArrowRight: 10, Right: 10,
    PageUp: 11, PageDown: 12, Home: 13, End: 14, Insert: 15, Delete: 16, Del: 16,
    Shift: 29, Control: 30, Alt: 31, AltGraph: 31,
  };
  const SHIFT = 1, CONTROL = 2, ALT = 4;
  // The tallest screen whose system font the page carries (vxglyphs' largest em).
  const MOST_HEIGHT = @VX_WEB_MOST_HEIGHT@;
  // The least screen PM_SCREEN allows: a page with less room shows it whole and scrolls.
  const LEAST = { w: 320, h: 240 };
  const DRIVE = '/c';

  const canvas = document.getElementById('screen');
  const area = document.getElementById('screen-area');
  const keys = document.getElementById('keys');
  const context = canvas.getContext('2d', { alpha: false });
  const fixed = sizeOf(new URLSearchParams(location.search).get('screen'));
  const queue = [];
  let waiter = null;
  let waitTimer = 0;
  let shown = { w: 0, h: 0, scale: 1 };
  let audio = null;
  let frame = null;
  let frameWords = null;
  let lastMove = null;
  let wheelRest = 0;
  const stats = { frames: 0, firstFrame: 0, rects: 0, pixels: 0, lastSync: '' };

  // "WxH" as PM_SCREEN takes it, or null.
  function sizeOf(text) {
    const m = /^(\d{3,4})x(\d{3,4})$/.exec(text || '');
    if (!m) return null;
    const w = +m[1], h = +m[2];
    return w >= LEAST.w && h >= LEAST.h && h <= MOST_HEIGHT ? { w: w, h: h } : null;
  }

  // The screen the page has room for: whole device pixels per screen pixel, at least as many
  // as the device pixel ratio has whole, so that each glyph's pixels stay sharp.
  function pageScreen() {
    const ratio = window.devicePixelRatio || 1;
    let scale = Math.max(1, Math.floor(ratio));
    if (fixed) return { w: fixed.w, h: fixed.h, scale: scale };
    // The room with any scroll bars counted in: they show only while the room is too small.
    const width = Math.floor(area.offsetWidth * ratio), height = Math.floor(area.offsetHeight * ratio);
    while (height / scale > MOST_HEIGHT) scale++;
    return {
      w: Math.max(LEAST.w, Math.min(8192, Math.floor(width / scale))),
      h: Math.max(LEAST.h, Math.min(MOST_HEIGHT, Math.floor(height / scale))),
      scale: scale,
    };
  }

  function layOut() {
    const ratio = window.devicePixelRatio || 1;
    canvas.style.width = (canvas.width * shown.scale) / ratio + 'px';
    canvas.style.height = (canvas.height * shown.scale) / ratio + 'px';
    const room = area.getBoundingClientRect();
    const over = parseFloat(canvas.style.width) > room.width || parseFloat(canvas.style.height) > room.height;
    area.style.overflow = over ? 'auto' : 'hidden';
  }

  function push(fields) {
    queue.push(fields);
    if (waiter) {
      const wake = waiter;
      waiter = null;
      clearTimeout(waitTimer);
      wake(1);
    }
  }

  function modsOf(e) {
    return (e.shiftKey ? SHIFT : 0) | (e.ctrlKey ? CONTROL : 0) | (e.altKey ? ALT : 0);
  }

  function oneCharacter(text) {
    return text.length > 0 && text.length <= 2 && [...text].length === 1 ? text.codePointAt(0) : 0;
  }

  // The character printed on the key, unshifted, as the window device names a shortcut.
  function printedOn(e) {
    if (/^Digit[0-9]$/.test(e.code)) return e.code.charCodeAt(5);
    const c = oneCharacter(e.key);
    return c ? String.fromCodePoint(c).toLowerCase().codePointAt(0) : 0;
  }

  function key(e, down) {
    const type = down ? T.KeyDown : T.KeyUp;
    let mods = modsOf(e);
    let named = NAMED[e.key] || 0;
    if (!named && /^F([1-9]|1[0-2])$/.test(e.key)) named = K.F1 + +e.key.slice(1) - 1;
    if (named) {
      return [type, named, mods, e.repeat ? 1 : 0, 0, named === K.Space ? 32 : 0, 0, 0, 0, 0, 0];
    }
    const typed = oneCharacter(e.key);
    if (!typed) return null;  // a dead key, or an input method at work: its text comes later
    const altGr = e.getModifierState && e.getModifierState('AltGraph');
    let ch = typed;
    // Ctrl and Alt make a shortcut of the key, named by what is printed on it; AltGr types.
    if (!down || ((e.ctrlKey || e.altKey) && !altGr)) ch = printedOn(e) || typed;
    else if (altGr) mods &= ~(ALT | CONTROL);
    return [type, K.Character, mods, e.repeat ? 1 : 0, 0, ch, 0, 0, 0, 0, 0];
  }

  // Keys the browser keeps for itself whatever the page does are never seen here; F5 and F12
  // (reload, developer tools) are left to it unless Alt is held, as the program uses neither.
  function keyDown(e) {
    if (e.isComposing || e.key === 'Process' || e.key === 'Dead' || e.key === 'Unidentified') return;
    if ((e.key === 'F5' || e.key === 'F12') && !e.altKey) return;
    const fields = key(e, true);
    if (!fields) return;
    e.preventDefault();
    push(fields);
  }

  function keyUp(e) {
    if (e.isComposing || e.key === 'Dead') return;
    const fields = key(e, false);
    if (!fields) return;
    e.preventDefault();
    push(fields);
  }

  // Text an input method or a dead key made: each character as the key that typed it.
  function text(data) {
    for (const c of data || '') push([T.KeyDown, K.Character, 0, 0, 0, c.codePointAt(0), 0, 0, 0, 0, 0]);
    keys.value = '';
  }

  function at(e) {
    const r = canvas.getBoundingClientRect();
    const x = Math.floor(((e.clientX - r.left) * canvas.width) / r.width);
    const y = Math.floor(((e.clientY - r.top) * canvas.height) / r.height);
    return [Math.max(0, Math.min(canvas.width - 1, x)), Math.max(0, Math.min(canvas.height - 1, y))];
  }

  // Left, middle, right as the DOM numbers them, to the window system's numbers.
  const BUTTONS = [1, 3, 2];

  function pointer(type, e) {
    const button = BUTTONS[e.button];
    if (type !== T.MouseMove && !button) return;
    const p = at(e);
    if (type === T.MouseMove) {
      if (lastMove && lastMove[0] === p[0] && lastMove[1] === p[1]) return;
      lastMove = p;
    }
    if (type === T.MouseDown) {
      keys.focus({ preventScroll: true });
      canvas.setPointerCapture(e.pointerId);
    }
    e.preventDefault();
    push([type, 0, modsOf(e), 0, type === T.MouseMove ? 0 : button, 0, p[0], p[1], 0, 0, 0]);
  }

  // One step of the wheel for each notch: some 100 pixels, 3 lines or a page of scrolling;
  // smaller movements (a touchpad's) add up to steps.
  function wheel(e) {
    e.preventDefault();
    const delta = e.deltaY * (e.deltaMode === 1 ? 100 / 3 : e.deltaMode === 2 ? 100 : 1);
    wheelRest += delta;
    let steps = Math.trunc(wheelRest / 100);
    if (steps === 0 && Math.abs(delta) >= 50) steps = Math.sign(wheelRest);
    wheelRest = steps === 0 ? wheelRest : 0;
    if (steps === 0) return;
    const p = at(e);
    push([T.Wheel, 0, modsOf(e), 0, 0, 0, p[0], p[1], -steps, 0, 0]);
  }

  // A new size, or a new device pixel ratio (a zoom, another monitor).
  function resized() {
    const s = pageScreen();
    shown.scale = s.scale;
    layOut();
    if (s.w !== shown.w || s.h !== shown.h) {
      shown.w = s.w;
      shown.h = s.h;
      push([T.Resize, 0, 0, 0, 0, 0, 0, 0, 0, s.w, s.h]);
    }
  }

  keys.addEventListener('keydown', keyDown);
  keys.addEventListener('keyup', keyUp);
  keys.addEventListener('compositionend', (e) => text(e.data));
  keys.addEventListener('input', (e) => {
    if (!e.isComposing) text(keys.value);
  });
  keys.addEventListener('blur', () => push([T.FocusLost, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0]));
  canvas.addEventListener('pointerdown', (e) => pointer(T.MouseDown, e));
  canvas.addEventListener('pointerup', (e) => pointer(T.MouseUp, e));
  canvas.addEventListener('pointermove', (e) => pointer(T.MouseMove, e));
  canvas.addEventListener('contextmenu', (e) => e.preventDefault());
  canvas.addEventListener('wheel', wheel, { passive: false });
  window.addEventListener('resize', resized);

  // The C: drive: a folder kept in IndexedDB, read in before the program starts. Without the
  // browser's storage it is a folder in memory, and every save to it fails as a full disk does.
  function status(message) {
    document.getElementById('status').textContent = message;
  }

  function syncDrive(done) {
    FS.syncfs(false, (err) => {
      stats.lastSync = err ? String(err) : 'ok';
      done(err);
    });
  }

  Module.preRun = Module.preRun || [];
  Module.preRun.push(() => {
    ENV.PM_DRIVES = 'C=' + DRIVE;
    FS.mkdir(DRIVE);
    FS.mount(IDBFS, {}, DRIVE);
    addRunDependency('vx-drive');
    FS.syncfs(true, (err) => {
      if (err) status('Files saved on C: will not be kept: the browser gives this page no storage.');
      removeRunDependency('vx-drive');
    });
  });

  // The files of C: that a user would move: not folders, dot-files or a save's temporaries.
  function driveFiles() {
    return FS.readdir(DRIVE)
      .filter((n) => n[0] !== '.' && FS.isFile(FS.stat(DRIVE + '/' + n).mode))
      .sort();
  }

  function listFiles() {
    const list = document.getElementById('export-file');
    const chosen = list.value;
    list.textContent = '';
    for (const name of driveFiles()) {
      const option = document.createElement('option');
      option.value = option.textContent = name;
      list.appendChild(option);
    }
    if (chosen) list.value = chosen;
    document.getElementById('export').disabled = list.options.length === 0;
  }

  function importFiles(files) {
    let left = files.length;
    const names = [];
    for (const file of files) {
      // A name as the user's disk has it; the drive gives it a short alias if it needs one.
      const name = file.name.replace(/[\/\\]/g, '_').replace(/^\.+/, '');
      file.arrayBuffer().then((bytes) => {
        FS.writeFile(DRIVE + '/' + name, new Uint8Array(bytes));
        names.push(name);
        if (--left === 0)
          syncDrive((err) => {
            status(err ? 'Imported into C: for this visit only: the browser would not keep it.'
                       : 'Imported into C: ' + names.join(', '));
            listFiles();
          });
      });
    }
  }

  function exportFile(name) {
    const bytes = FS.readFile(DRIVE + '/' + name);
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 0);
  }

  const picker = document.getElementById('import-file');
  document.getElementById('import').addEventListener('click', () => picker.click());
  picker.addEventListener('change', () => {
    if (picker.files.length) importFiles(Array.from(picker.files));
    picker.value = '';
  });
  const exportList = document.getElementById('export-file');
  exportList.addEventListener('focus', listFiles);
  exportList.addEventListener('pointerdown', listFiles);
  document.getElementById('export').addEventListener('click', () => {
    if (exportList.value) exportFile(exportList.value);
  });

  Module.onRuntimeInitialized = () => {
    listFiles();
    keys.focus({ preventScroll: true });
  };
  Module.onExit = () => {
    status('Vexolan has ended. Reload the page to start it again.');
  };

  return {
    stats: stats,
    // The program has taken every event and waits for the next: what it shows is up to date.
    idle() {
      return waiter !== null && queue.length === 0;
    },
    screenSize() {
      shown = pageScreen();
      return shown;
    },
    // The screen's pixels are kept in one image of its size; each damaged rectangle is
    // converted into it and put on the canvas alone.
    present(pixels, width, height, rects, count) {
      if (canvas.width !== width || canvas.height !== height || !frame) {
        canvas.width = width;
        canvas.height = height;
        layOut();
        frame = context.createImageData(width, height);
        frameWords = new Uint32Array(frame.data.buffer);
      }
      const base = pixels >> 2;
      for (let i = 0; i < count; i++) {
        const r = (rects >> 2) + 4 * i;
        const x0 = Math.max(0, HEAP32[r]), y0 = Math.max(0, HEAP32[r + 1]);
        const x1 = Math.min(width, HEAP32[r + 2]), y1 = Math.min(height, HEAP32[r + 3]);
        if (x1 <= x0 || y1 <= y0) continue;
        for (let y = y0; y < y1; y++) {
          const row = y * width;
          for (let x = x0; x < x1; x++) {
            const p = HEAPU32[base + row + x];
            frameWords[row + x] = 0xff000000 | ((p & 0xff) << 16) | (p & 0xff00) | ((p >> 16) & 0xff);
          }
        }
        context.putImageData(frame, 0, 0, x0, y0, x1 - x0, y1 - y0);
        stats.rects++;
        stats.pixels += (x1 - x0) * (y1 - y0);
      }
      if (stats.frames++ === 0) stats.firstFrame = performance.now();
    },
    takeEvent(fields) {
      if (queue.length === 0) return 0;
      const f = queue.shift();
      for (let i = 0; i < f.length; i++) HEAP32[(fields >> 2) + i] = f[i];
      return 1;
    },
    // Wakes the program later, never within this call: it is waiting only once this returns.
    wait(timeoutMs, wakeUp) {
      if (queue.length) {
        setTimeout(() => wakeUp(1), 0);
        return;
      }
      waiter = wakeUp;
      if (timeoutMs >= 0)
        waitTimer = setTimeout(() => {
          if (waiter !== wakeUp) return;
          waiter = null;
          wakeUp(0);
        }, timeoutMs);
    },
    alarm(frequencyHz, durationMs) {
      const Context = window.AudioContext || window.webkitAudioContext;
      if (!Context || durationMs <= 0 || frequencyHz <= 0) return;
      audio = audio || new Context();
      const tone = audio.createOscillator();
      const gain = audio.createGain();
      tone.type = 'square';
      tone.frequency.value = Math.min(frequencyHz, audio.sampleRate / 2);
      gain.gain.value = 0.1;
      tone.connect(gain).connect(audio.destination);
      const start = audio.currentTime;
      tone.start(start);
      tone.stop(start + durationMs / 1000);
    },
  };
})();
