#!/usr/bin/env python3
"""End-to-end tests: the real program on a private X server, driven by real
X input from xdotool and judged from screenshots and from the pages it asks
the desktop to open.

    yarrowmind_e2e.py PROGRAM CASE [--screenshots DIR]

Each run starts its own Xvfb, its own runtime directory (the single-instance
lock lives there) and a stand-in xdg-open that notes every page instead of
opening it. Everything started here is ended again, also on failure.
"""

import ctypes
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

TITLE = "Yarrowmind v1.10"
BOX_TITLE = "Yarrowmind"
CLIENT_W, CLIENT_H = 561, 527
SITE = os.environ.get("YARROWMIND_SITE_ADDRESS", "https://yarrowmind.example.org")
HELP_PAGE = SITE + "/yarrowmind-help/"
HOME_PAGE = SITE
THANKS_PAGE = SITE + "/thankyou-for-using-yarrowmind.php"

GREEN = (53, 85, 18)  # the consultation panel and the figures' ground

# Places in the client area, (left, top, width, height) in pixels.
HELP_BUTTON = (444, 0, 53, 62)
EXIT_BUTTON = (497, 0, 53, 62)
TOSS_BUTTON = (216, 417, 135, 35)
START_AGAIN = (232, 177, 106, 34)
ABOUT_OK = (465, 433, 79, 37)
HOME_LINK = (424, 504, 129, 17)
READING_AREA = (30, 236, 500, 226)
FIGURE_LEFTS = {"primary": 30, "derived": 414}
FIGURE_WIDTH = 125
# The bottom line's row while casting and once the reading shows; each line
# above it sits 18 pixels higher.
CASTING_BOTTOM_ROW = 413
RESULT_BOTTOM_ROW = 189

TIMEOUT = 10.0


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def wait_for(what, probe, timeout=TIMEOUT, interval=0.05):
    """Polls probe() until it returns something true, and returns that."""
    deadline = time.monotonic() + timeout
    while True:
        result = probe()
        if result:
            return result
        if time.monotonic() > deadline:
            raise Failure("timed out waiting for " + what)
        time.sleep(interval)


# --- pixels ------------------------------------------------------------------


class Image:
    """A screenshot of the whole screen, RGB."""

    def __init__(self, width, height, data):
        self.width, self.height, self.data = width, height, data

    @staticmethod
    def from_ppm(raw):
        fields, pos = [], 0
        while len(fields) < 4:
            while raw[pos:pos + 1].isspace():
                pos += 1
            end = pos
            while not raw[end:end + 1].isspace():
                end += 1
            fields.append(raw[pos:end])
            pos = end
        check(fields[0] == b"P6" and fields[3] == b"255", "unexpected screenshot format")
        width, height = int(fields[1]), int(fields[2])
        return Image(width, height, raw[pos + 1:pos + 1 + width * height * 3])

    def crop(self, left, top, width, height):
        rows = []
        for y in range(top, top + height):
            start = (y * self.width + left) * 3
            rows.append(self.data[start:start + width * 3])
        return b"".join(rows)


def pixels(raw):
    return [raw[i:i + 3] for i in range(0, len(raw), 3)]


def brightness(raw):
    return sum(raw) / max(1, len(raw))


def share_of(raw, colour):
    """The share of the pixels that have exactly this colour."""
    pixel = bytes(colour)
    count = sum(1 for i in range(0, len(raw), 3) if raw[i:i + 3] == pixel)
    return count / max(1, len(raw) // 3)


def share_light(raw):
    """The share of the pixels that are near white, as paper is."""
    count = sum(1 for i in range(0, len(raw), 3) if min(raw[i:i + 3]) >= 230)
    return count / max(1, len(raw) // 3)


# --- processes ---------------------------------------------------------------

_libc = ctypes.CDLL(None, use_errno=True)
PR_SET_PDEATHSIG = 1


def _die_with_parent():
    # A child of a test that is itself killed outright goes with it.
    _libc.prctl(PR_SET_PDEATHSIG, signal.SIGKILL)


def _stop(proc):
    if proc is None or proc.poll() is not None:
        return
    proc.terminate()
    try:
        proc.wait(3)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.wait()


def _close_request(display, window):
    """What a window manager's close box sends: WM_DELETE_WINDOW."""

    class ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                    ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                    ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                    ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]

    class Event(ctypes.Union):
        _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]

    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                               ctypes.POINTER(Event)]
    x11.XFlush.argtypes = x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    dpy = x11.XOpenDisplay(display.encode())
    check(dpy, "cannot open the display for the close request")
    try:
        event = Event()
        event.xclient.type = 33  # ClientMessage
        event.xclient.window = window
        event.xclient.message_type = x11.XInternAtom(dpy, b"WM_PROTOCOLS", False)
        event.xclient.format = 32
        event.xclient.data[0] = x11.XInternAtom(dpy, b"WM_DELETE_WINDOW", False)
        event.xclient.data[1] = 0  # CurrentTime
        check(x11.XSendEvent(dpy, window, False, 0, ctypes.byref(event)),
              "the close request was not sent")
        x11.XFlush(dpy)
    finally:
        x11.XCloseDisplay(dpy)


class Session:
    """One private X server with its own runtime directory and page log."""

    def __init__(self, program):
        self.program = program
        self.xvfb = None
        self.display = None
        self.apps = []
        self.work = tempfile.mkdtemp(prefix="yarrowmind-e2e-")
        try:
            self._prepare()
        except BaseException:
            self.close()
            raise

    def _prepare(self):
        self.runtime = os.path.join(self.work, "runtime")
        os.mkdir(self.runtime, 0o700)
        self.pages_file = os.path.join(self.work, "pages")
        bindir = os.path.join(self.work, "bin")
        os.mkdir(bindir)
        opener = os.path.join(bindir, "xdg-open")
        with open(opener, "w") as f:
            f.write('#!/bin/sh\nprintf "%%s\\n" "$*" >> "%s"\n' % self.pages_file)
        os.chmod(opener, 0o755)

        # A display number of our own, far above those that servers started
        # with -displayfd alone probe from 0 upwards: such a server starting
        # or stopping on a taken number can take that number's socket away.
        # The server's lock settles a clash with another test; then we retry.
        for _ in range(20):
            number = random.randrange(200, 2000)
            if not os.path.exists("/tmp/.X%d-lock" % number) and self._start_xvfb(number):
                break
        else:
            raise Failure("Xvfb did not start")

        self.env = dict(os.environ)
        for name in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "SESSION_MANAGER", "BROWSER",
                     "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION",
                     "GNOME_DESKTOP_SESSION_ID", "DBUS_SESSION_BUS_ADDRESS"):
            self.env.pop(name, None)
        self.env.update(DISPLAY=self.display, XDG_RUNTIME_DIR=self.runtime,
                        PATH=bindir + os.pathsep + os.environ.get("PATH", ""),
                        QT_QPA_PLATFORM="xcb")

    def _start_xvfb(self, number):
        """Starts Xvfb on this display; false if it could not take it."""
        read_fd, write_fd = os.pipe()
        try:
            with open(os.path.join(self.work, "xvfb.log"), "w") as log:
                # -noreset: by default the server resets whenever its last
                # running client leaves (every short xdotool call, a killed
                # copy), and a reset closes a client still in its connection
                # handshake, so a copy starting at that moment cannot connect.
                self.xvfb = subprocess.Popen(
                    ["Xvfb", ":%d" % number, "-displayfd", str(write_fd), "-screen", "0",
                     "1024x768x24", "-nolisten", "tcp", "-noreset"],
                    pass_fds=[write_fd], stdout=subprocess.DEVNULL, stderr=log,
                    preexec_fn=_die_with_parent)
            os.close(write_fd)
            write_fd = -1
            ready = b""
            while not ready.endswith(b"\n"):
                chunk = os.read(read_fd, 16)  # the number, once it takes clients
                if not chunk:
                    self.xvfb.wait()
                    return False
                ready += chunk
        finally:
            os.close(read_fd)
            if write_fd >= 0:
                os.close(write_fd)
        self.display = ":%d" % number
        return True

    def close(self):
        for app in self.apps:
            _stop(app)
        _stop(self.xvfb)
        shutil.rmtree(self.work, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, kind, value, trace):
        if isinstance(value, Failure):
            value.details = self.report()
        self.close()

    def report(self):
        """What became of each copy of the program and what it printed."""
        lines = ["Xvfb %s: %s" % (self.display, "running" if self.xvfb.poll() is None
                                  else "status %d" % self.xvfb.poll())]
        with open(os.path.join(self.work, "xvfb.log"), errors="replace") as f:
            lines += ["  " + line for line in f.read().splitlines()]
        for n, app in enumerate(self.apps):
            code = app.poll()
            lines.append("copy %d: %s" % (n + 1, "running" if code is None else "status %d" % code))
            with open(self._log(n), errors="replace") as f:
                lines += ["  " + line for line in f.read().splitlines()]
        return "\n".join(lines)

    def _log(self, n):
        return os.path.join(self.work, "program-%d.log" % (n + 1))

    def x(self, *args):
        done = subprocess.run(list(args), env=self.env, capture_output=True, timeout=TIMEOUT)
        return done.returncode, done.stdout.decode(errors="replace")

    def xdotool(self, *args):
        code, out = self.x("xdotool", *args)
        check(code == 0, "xdotool %s failed" % " ".join(args))
        return out

    def visible(self, name=None):
        """Ids of the mapped windows, or of those with this exact title."""
        if name is None:
            args = ["--class", ""]
        else:
            args = ["--name", "^%s$" % name]
        code, out = self.x("xdotool", "search", "--onlyvisible", *args)
        return {int(w) for w in out.split()} if code == 0 else set()

    def geometry(self, window):
        code, out = self.x("xwininfo", "-id", str(window))
        check(code == 0, "xwininfo failed for window %d" % window)
        info = {}
        for line in out.splitlines():
            key, _, value = line.strip().partition(":")
            info[key.strip()] = value.strip()
        return (int(info["Absolute upper-left X"]), int(info["Absolute upper-left Y"]),
                int(info["Width"]), int(info["Height"]))

    def screenshot(self):
        done = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"],
                              env=self.env, capture_output=True, timeout=TIMEOUT)
        check(done.returncode == 0, "screenshot failed")
        return Image.from_ppm(done.stdout)

    def copy(self, selection, text, kind=None):
        """Another program (xclip) takes the selection, as copying there does;
        it keeps serving it in the background until it loses it."""
        kind = ["-t", kind] if kind else []
        done = subprocess.run(["xclip", "-selection", selection, *kind, "-i"],
                              input=text.encode(), env=self.env, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL, timeout=TIMEOUT)
        check(done.returncode == 0, "xclip could not take the %s selection" % selection)
        wait_for("the %s selection to hold the text" % selection,
                 lambda: self.paste(selection, kind and kind[1]) == text)

    def paste(self, selection, kind=None):
        """What the selection holds, or None when nobody holds it."""
        kind = ["-t", kind] if kind else []
        code, out = self.x("xclip", "-selection", selection, *kind, "-o")
        return out if code == 0 else None

    def pages(self):
        try:
            with open(self.pages_file) as f:
                return f.read().split()
        except FileNotFoundError:
            return []

    def wait_pages(self, expected, what):
        """Waits for the page log to reach `expected`, and checks it is that."""
        wait_for(what, lambda: len(self.pages()) >= len(expected))
        time.sleep(0.1)  # a stray extra launch would land by now
        check(self.pages() == expected,
              "%s: the pages opened were %s, expected %s" % (what, self.pages(), expected))

    def start(self):
        with open(self._log(len(self.apps)), "w") as log:
            app = subprocess.Popen([self.program], env=self.env, stdout=log,
                                   stderr=subprocess.STDOUT, preexec_fn=_die_with_parent)
        self.apps.append(app)
        return app

    def launch(self):
        """Starts the program and waits for its main window."""
        return MainWindow(self, self.start())

    def wait_box(self, what):
        """Waits for a message box of the program; returns its window id."""
        box = wait_for(what, lambda: self.visible(BOX_TITLE))
        check(len(box) == 1, "more than one message box: %s" % box)
        (box,) = box
        self.xdotool("windowfocus", "--sync", str(box))
        return box

    def wait_gone(self, window, what):
        wait_for(what, lambda: window not in self.visible())


class MainWindow:
    def __init__(self, session, app):
        self.s, self.app = session, app

        def found():
            check(app.poll() is None, "the program ended (status %s) before its window showed"
                  % app.poll())
            windows = session.visible(TITLE)
            return windows.pop() if len(windows) == 1 else None

        self.id = wait_for("the main window", found)
        wait_for("the window to take its size",
                 lambda: session.geometry(self.id)[3] > CLIENT_H)
        self.left, top, self.width, self.height = session.geometry(self.id)
        self.top = top + self.height - CLIENT_H  # the client lies below the menu bar
        self.focus()
        wait_for("the first paint", lambda: brightness(self.grab(TOSS_BUTTON)) > 40)
        whole = (0, CLIENT_H - self.height, self.width, self.height)
        wait_for("the window to finish painting", lambda: self.grab(whole) == self.grab(whole))

    # input

    def focus(self):
        self.s.xdotool("windowfocus", "--sync", str(self.id))

    def key(self, *keys):
        self.s.xdotool("key", "--delay", "40", *keys)

    def point(self, x, y):
        return self.left + x, self.top + y

    def _pointer_to(self, x, y):
        self.s.xdotool("mousemove", str(x), str(y))
        wait_for("the pointer to reach %d,%d" % (x, y),
                 lambda: self.s.xdotool("getmouselocation").startswith("x:%d y:%d " % (x, y)))

    def move(self, x, y):
        """Moves the pointer to a client position, arriving as a hand does."""
        for dx in (-3, 0):
            self._pointer_to(*self.point(x + dx, y))

    def click(self, area):
        self.move(area[0] + area[2] // 2, area[1] + area[3] // 2)
        self.s.xdotool("click", "1")

    def park(self):
        """Moves the pointer off the window."""
        self._pointer_to(1, 1)

    def menu(self, *keys):
        """Opens a menu by its access key and picks an entry by its own."""
        before = self.s.visible()
        self.key(keys[0])
        popup = wait_for("the menu to open", lambda: self.s.visible() - before)
        if len(keys) > 1:
            self.key(*keys[1:])
        else:
            self.key("Escape")
        for window in popup:
            self.s.wait_gone(window, "the menu to close")

    def settle(self):
        """Returns once every input sent so far has been handled: a menu
        opened and closed again comes after it in the program's queue."""
        self.menu("alt+h")
        time.sleep(0.2)  # and what the program drew for it reaches the screen

    # what shows

    def grab(self, area, image=None):
        image = image or self.s.screenshot()
        x, y = self.point(area[0], area[1])
        return image.crop(x, y, area[2], area[3])

    def client(self, image=None):
        return self.grab((0, 0, CLIENT_W, CLIENT_H), image)

    def lines(self, image=None, bottom_row=CASTING_BOTTOM_ROW, count=6):
        """For each figure, whether each of its lowest `count` places shows a
        line (None: neither a line nor the plain ground)."""
        image = image or self.s.screenshot()
        drawn = {}
        for figure, left in FIGURE_LEFTS.items():
            places = []
            for k in range(count):
                row = self.grab((left, bottom_row - 18 * k, FIGURE_WIDTH, 16), image)
                ground = share_of(row, GREEN)
                places.append(True if ground < 0.75 else False if ground > 0.95 else None)
            drawn[figure] = places
        return drawn

    def reading_shows(self, image=None):
        """Whether the reading box fills its place (None: partly)."""
        paper = share_light(self.grab(READING_AREA, image))
        return True if paper > 0.5 else False if paper < 0.2 else None

    def wait_new(self, area, old, what):
        """Waits for an area to show something other than `old`, fully
        painted (the same in two screenshots running); returns it."""
        def new():
            now = self.grab(area)
            return now if now != old and now == self.grab(area) else None

        return wait_for(what, new)

    def wait_client_equal(self, expected, what):
        wait_for(what, lambda: self.client() == expected)

    def running(self):
        return self.app.poll() is None

    def wait_end(self, what):
        try:
            return self.app.wait(TIMEOUT)
        except subprocess.TimeoutExpired:
            raise Failure("the program did not end " + what) from None


def cast_lines(n):
    return {figure: [k < n for k in range(6)] for figure in FIGURE_LEFTS}


def find_face(w, face):
    """Where in the toss button's column this face shows, if anywhere."""
    image = w.s.screenshot()
    for y in range(TOSS_BUTTON[1] - 40, TOSS_BUTTON[1] + 20):
        area = (TOSS_BUTTON[0], y) + TOSS_BUTTON[2:]
        if w.grab(area, image) == face:
            return area
    return None


def toss(w, count):
    """Tosses with Alt+T, waiting for each line to show before the next;
    returns the screenshot that shows the last one."""
    image = w.s.screenshot()
    for _ in range(count):
        before = w.lines(image)
        n = before["primary"].count(True)
        check(before == cast_lines(n), "the figures are not cast from the bottom: %s" % before)
        w.key("alt+t")
        image = wait_for("line %d after a toss" % (n + 1), lambda: (
            lambda shot: shot if w.lines(shot) == cast_lines(n + 1) else None)(w.s.screenshot()))
    return image


# --- the cases ---------------------------------------------------------------


def case_start(program, screenshots):
    """The window as it opens: title, size, fixed size, the designed first view."""
    with Session(program) as s:
        w = s.launch()
        w.park()
        check(w.width == CLIENT_W, "window width %d, expected %d" % (w.width, CLIENT_W))
        image = s.screenshot()
        # Right of its entries the menu bar is one colour along each row; the
        # client's painted background is not.
        window_top = w.top - (w.height - CLIENT_H)
        menu_bar = next(y for y in range(w.height)
                        if len(set(pixels(image.crop(w.left + 100, window_top + y,
                                                     CLIENT_W - 100, 1)))) > 1)
        check(w.height - menu_bar == CLIENT_H, "the client area is %d pixels high, expected %d"
              % (w.height - menu_bar, CLIENT_H))
        code, hints = s.x("xprop", "-id", str(w.id), "WM_NORMAL_HINTS")
        size = "%d by %d" % (w.width, w.height)
        check(code == 0 and "minimum size: " + size in hints and "maximum size: " + size in hints,
              "the window is not fixed at %s:\n%s" % (size, hints))
        check(w.lines(image) == cast_lines(0), "the figures are not empty at start")
        check(w.reading_shows(image) is False, "the reading shows at start")
        if screenshots:
            path = os.path.join(screenshots, "start.png")
            code, _ = s.x("import", "-window", str(w.id), path)
            check(code == 0, "could not save " + path)
        # The toss button holds the keyboard focus from the start.
        for n, key in enumerate(("space", "Return"), start=1):
            w.key(key)
            wait_for("a toss by %s" % key, lambda: w.lines() == cast_lines(n))


def case_consultation(program, screenshots):
    """Two whole consultations with Alt+T, with Start Again between them."""
    with Session(program) as s:
        w = s.launch()
        w.park()
        start_face = w.grab(TOSS_BUTTON)
        for round_ in (1, 2):
            check(w.lines() == cast_lines(0) and w.reading_shows() is False,
                  "consultation %d does not start clear" % round_)
            # Start Again may put the button elsewhere in its column: find it by its face.
            where = wait_for("the Start Tossing Coins face", lambda: find_face(w, start_face))
            faces = {"start": start_face}
            # the press, and how the button's face must then compare to those before
            stages = [
                (1, "a new face, Toss Again", lambda f: f != start_face),
                (2, "Toss Again", lambda f: f == faces["toss again"]),
                (3, "Toss Again", lambda f: f == faces["toss again"]),
                (4, "Toss Again", lambda f: f == faces["toss again"]),
                (5, "Toss Again", lambda f: f == faces["toss again"]),
                (6, "a new face, Show Result", lambda f: f not in faces.values()),
            ]
            for n, face_name, face_ok in stages:
                w.key("alt+t")

                def shown():
                    shot = s.screenshot()
                    face = w.grab(where, shot)
                    return face if w.lines(shot) == cast_lines(n) and face_ok(face) else None

                face = wait_for("press %d to draw line %d and show %s" % (n, n, face_name), shown)
                faces.setdefault("toss again", face)
            w.key("alt+t")

            def result_shown():
                shot = s.screenshot()
                done = w.reading_shows(shot) and w.lines(shot, RESULT_BOTTOM_ROW) == cast_lines(6)
                return shot if done else None

            result = w.client(wait_for("the reading below the complete figures", result_shown))
            # The cast is over: the toss keys do nothing until Start Again.
            w.key("alt+t")
            w.settle()
            check(w.client() == result, "Alt+T changed the window after the reading showed")
            w.click(START_AGAIN)
            w.park()
            wait_for("Start Again to clear the cast",
                     lambda: w.reading_shows() is False and w.lines() == cast_lines(0))


def case_clipboard(program, screenshots):
    """The pointer over the reading leaves what another program copied alone,
    and clears only what is marked as the reading's own."""
    own = "application/x-yarrowmind-reading"

    def over_the_reading(w):
        x0, y0, width, height = READING_AREA
        for x in range(x0 + 20, x0 + width, 80):
            w.move(x, y0 + height // 2)
        w.click(READING_AREA)
        # a press and a drag across the text, as one selecting it would
        w.move(x0 + 30, y0 + 40)
        w.s.xdotool("mousedown", "1")
        w.move(x0 + width - 60, y0 + height - 40)
        w.s.xdotool("mouseup", "1")
        w.settle()

    with Session(program) as s:
        w = s.launch()
        toss(w, 6)
        w.key("alt+t")
        wait_for("the reading", w.reading_shows)
        s.copy("clipboard", "copied in another program")
        s.copy("primary", "selected in another program")
        over_the_reading(w)
        check(s.paste("clipboard") == "copied in another program",
              "the clipboard now holds %r" % s.paste("clipboard"))
        check(s.paste("primary") == "selected in another program",
              "the selection now holds %r" % s.paste("primary"))

        s.copy("clipboard", "the reading", own)
        s.copy("primary", "the reading", own)
        w.move(READING_AREA[0] + 40, READING_AREA[1] + 60)
        wait_for("the reading's own text to leave the clipboard",
                 lambda: s.paste("clipboard", own) in (None, ""))
        wait_for("the reading's own text to leave the selection",
                 lambda: s.paste("primary", own) in (None, ""))


def case_hover(program, screenshots):
    """The image buttons light up under the pointer and go back when it leaves."""

    def to_result(w):
        toss(w, 6)
        w.key("alt+t")
        wait_for("the reading", w.reading_shows)

    def to_about(w):
        w.menu("alt+h", "a")

    # button, its place, what brings it to the front, where the pointer goes after
    cases = [
        ("toss", TOSS_BUTTON, None, "window"),
        ("help", HELP_BUTTON, None, "off"),
        ("exit", EXIT_BUTTON, None, "window"),
        ("start again", START_AGAIN, to_result, "off"),
        ("OK", ABOUT_OK, to_about, "window"),
    ]
    with Session(program) as s:
        w = s.launch()
        for name, area, bring, leave_to in cases:
            if bring:
                bring(w)
            w.park()
            normal = w.grab(area)
            # Low in the button, so a tooltip opens below it rather than over it.
            w.move(area[0] + area[2] // 2, area[1] + area[3] - 8)
            lit = w.wait_new(area, normal, "the %s button's hover image" % name)
            check(brightness(lit) > brightness(normal) + 5,
                  "the %s button's hover image is not brighter" % name)
            if leave_to == "off":
                w.park()
            else:
                w.move(300, 485)  # the plain strip at the bottom of the window
            wait_for("the %s button's normal image after the pointer left" % name,
                     lambda: w.grab(area) == normal)

        # Off the window and straight back to the very point it left from: the
        # window system reports the pointer arriving there, but no move.
        w.park()
        normal = w.grab(HELP_BUTTON)
        spot = w.point(HELP_BUTTON[0] + HELP_BUTTON[2] // 2, HELP_BUTTON[1] + HELP_BUTTON[3] - 8)
        for visit in ("first", "second"):
            w._pointer_to(*spot)
            w.wait_new(HELP_BUTTON, normal, "the help button lit on the %s visit" % visit)
            w.park()
            wait_for("the help button's normal image after the %s visit" % visit,
                     lambda: w.grab(HELP_BUTTON) == normal)


def case_web_pages(program, screenshots):
    """Each link opens its page; the background around them opens nothing."""

    def click_at(x, y):
        return lambda w: w.click((x, y, 1, 1))

    def about_help(w):
        w.menu("alt+h", "a")
        w.click(HELP_BUTTON)

    # what is done, how, the page it opens (None: nothing)
    cases = [
        ("help button", lambda w: w.click(HELP_BUTTON), HELP_PAGE),
        ("the title art", click_at(200, 40), None),
        ("Help > Online Help", lambda w: w.menu("alt+h", "o"), HELP_PAGE),
        ("just left of the address", click_at(HOME_LINK[0] - 6, HOME_LINK[1] + 8), None),
        ("the address", lambda w: w.click(HOME_LINK), HOME_PAGE),
        ("the consultation panel", click_at(100, 470), None),
        ("the bottom strip", click_at(200, 512), None),
        ("Help > Visit Us Online", lambda w: w.menu("alt+h", "v"), HOME_PAGE),
        ("the About panel's help button", about_help, HELP_PAGE),
    ]
    with Session(program) as s:
        w = s.launch()
        expected = []
        for what, do, page in cases:
            do(w)
            if page:
                expected.append(page)
                # A click on the background before lands first if it opened anything.
                s.wait_pages(expected, what)
        w.menu("alt+f", "e")
        check(w.wait_end("from File > Exit") == 0, "the program failed on leaving")
        s.wait_pages(expected + [THANKS_PAGE], "leaving")


def case_about(program, screenshots):
    """About in front of a cast in progress, and back again with OK."""
    with Session(program) as s:
        w = s.launch()
        toss(w, 3)
        w.park()
        working = w.client()
        w.menu("alt+h", "a")
        about = w.wait_new((0, 0, CLIENT_W, CLIENT_H), working, "the About panel")
        # Below its description the About panel is plain where the lines were.
        check(w.lines(count=3) == {f: [False] * 3 for f in FIGURE_LEFTS},
              "the figures show through the About panel")
        w.click(ABOUT_OK)
        w.park()
        w.wait_client_equal(working, "the working panel as it was, after OK")

        # A toss while About is in front goes on behind it.
        w.menu("alt+h", "a")
        w.wait_client_equal(about, "the About panel again")
        w.key("alt+t")
        w.settle()
        check(w.client() == about, "the toss showed through the About panel")
        w.click(ABOUT_OK)
        w.park()
        wait_for("the fourth line after OK", lambda: w.lines() == cast_lines(4))


def case_leaving(program, screenshots):
    """The exit question, File > Exit and the close box; one thank-you page each."""
    with Session(program) as s:
        w = s.launch()
        toss(w, 2)
        # Each way of saying No leaves the program as it was.
        for answer in (["Escape"], ["n"], ["Tab", "space"]):
            w.park()
            before = w.client()
            w.click(EXIT_BUTTON)
            box = s.wait_box("the exit question")
            w.park()
            w.key(*answer)
            s.wait_gone(box, "the exit question to close on %s" % "+".join(answer))
            w.wait_client_equal(before, "the window as it was, after No by %s" % answer)
            check(w.running() and s.pages() == [], "No by %s: the program left" % answer)
            w.focus()
        toss(w, 1)  # and it goes on casting
        w.click(EXIT_BUTTON)
        s.wait_box("the exit question")
        w.key("Return")  # Yes is the default
        check(w.wait_end("after Yes") == 0, "the program failed on leaving")
        s.wait_pages([THANKS_PAGE], "Yes to the exit question")

        # Leaving without a question. A question would keep the program alive.
        leave_ways = [
            ("File > Exit", lambda w: w.menu("alt+f", "e")),
            ("the close box", lambda w: _close_request(s.display, w.id)),
        ]
        for how, leave in leave_ways:
            w = s.launch()
            toss(w, 1)
            expected = s.pages() + [THANKS_PAGE]
            leave(w)
            check(w.wait_end("from " + how) == 0, "the program failed on leaving by " + how)
            s.wait_pages(expected, how)


def case_single_instance(program, screenshots):
    """A second copy is refused; a killed copy does not block the next."""
    with Session(program) as s:
        first = s.launch()
        toss(first, 2)
        first.park()
        before = first.client()

        second = s.start()
        box = s.wait_box("the Already Running message")
        check(s.visible(TITLE) == {first.id}, "the second copy showed a main window")
        s.xdotool("key", "Return")
        try:
            code = second.wait(TIMEOUT)
        except subprocess.TimeoutExpired:
            raise Failure("the second copy did not end after its message") from None
        check(code == 0, "the second copy ended with status %d" % code)
        s.wait_gone(box, "the message to go")
        s.wait_pages([THANKS_PAGE], "the second copy")
        check(first.running(), "the first copy ended")
        check(s.visible(TITLE) == {first.id}, "the main windows changed")
        first.wait_client_equal(before, "the first copy's window as it was")
        first.focus()
        toss(first, 1)

        first.app.kill()
        first.app.wait(TIMEOUT)
        s.wait_gone(first.id, "the killed copy's window to go")
        third = s.launch()
        check(not s.visible(BOX_TITLE), "the copy after a killed one showed a message")
        toss(third, 1)
        check(s.pages() == [THANKS_PAGE], "pages opened: %s" % s.pages())


CASES = {name[len("case_"):]: f for name, f in globals().items() if name.startswith("case_")}


def main(argv):
    args = argv[1:]
    screenshots = None
    if "--screenshots" in args:
        i = args.index("--screenshots")
        screenshots = args[i + 1]
        del args[i:i + 2]
    if len(args) != 2 or args[1] not in CASES:
        print(__doc__.strip() + "\n\ncases: " + " ".join(CASES), file=sys.stderr)
        return 2
    program, case = args
    missing = [t for t in ("Xvfb", "xdotool", "xwininfo", "xprop", "import", "xclip")
               if not shutil.which(t)]
    if missing:
        print("SKIP: missing " + ", ".join(missing))
        return 77
    try:
        CASES[case](os.path.abspath(program), screenshots)
    except Failure as failure:
        print("FAIL: %s: %s" % (case, failure))
        print(getattr(failure, "details", ""))
        return 1
    print("PASS: " + case)
    return 0


if __name__ == "__main__":
    # Ended from outside (a test timeout), or left by whatever started us:
    # unwind, so the server and the program are ended too.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    _libc.prctl(PR_SET_PDEATHSIG, signal.SIGTERM)
    sys.exit(main(sys.argv))
