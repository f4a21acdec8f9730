"""A headless LibreOffice of a test's own: a private user profile, the built
extension unpacked where LibreOffice looks for bundled extensions (as the
Debian package installs it, and with no unopkg, which refuses to run as root),
reached over a private pipe, and stopped by its process group when the test
ends. Every wait is bounded.

unpack() comes first: this process's UNO must know the extension's types
before uno is imported, to receive the add-in's object itself; it then
imports uno, and IllegalArgumentException is the error a Calc error value
becomes."""
import os
import pathlib
import shutil
import signal
import subprocess
import sys
import threading
import time
import zipfile

SKIP = 77
EXTENSION = "stavewise"
PROGRAM = pathlib.Path("/usr/lib/libreoffice/program")


def skip(why):
    # The label puts the reason into CTest's summary (tests/support/skip.sh).
    print(f"SKIP: {why}")
    print(f"<CTestLabel>skipped calc.{' '.join(sys.argv[1:2])}: {why}</CTestLabel>")
    sys.exit(SKIP)


def unpack(extension, work):
    """The folder of bundled extensions LibreOffice is to find: the .oxt
    unpacked into WORK/extensions, or a folder that holds the extension
    unpacked already, as the Debian package installs it."""
    work = pathlib.Path(work).resolve()
    shutil.rmtree(work, ignore_errors=True)
    work.mkdir(parents=True)
    extension = pathlib.Path(extension).resolve()
    if extension.is_dir():
        bundled = extension
    else:
        bundled = work / "extensions"
        with zipfile.ZipFile(extension) as oxt:
            oxt.extractall(bundled / EXTENSION)
    # LibreOffice's own types, as its fundamentalrc names them, and ours.
    os.environ["URE_MORE_TYPES"] = f"<{PROGRAM.as_uri()}/types>* {(bundled / EXTENSION / 'stavewise.rdb').as_uri()}"
    global uno, PropertyValue, IllegalArgumentException
    try:
        import uno
        from com.sun.star.beans import PropertyValue
        from com.sun.star.lang import IllegalArgumentException
    except ImportError:
        skip("python3-uno is not installed (Debian: python3-uno)")
    return bundled


def prop(name, value):
    p = PropertyValue()
    p.Name, p.Value = name, value
    return p


class Office:
    def __init__(self, bundled, fonts, work):
        self.soffice = shutil.which("soffice")
        if not self.soffice or not (PROGRAM / "libsclo.so").exists():
            skip("LibreOffice Calc is not installed (Debian: libreoffice-calc-nogui)")
        self.work = pathlib.Path(work).resolve()
        self.extension = bundled / EXTENSION
        profile = (self.work / "profile").as_uri()
        self.log = open(self.work / "soffice.log", "wb")
        # The system's fonts and the project's, with a cache of its own so
        # that nothing outside the test's folder is written.
        fontconfig = self.work / "fonts.conf"
        fontconfig.write_text(f"""<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <cachedir>{self.work}/fontconfig-cache</cachedir>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <dir>{pathlib.Path(fonts).resolve()}</dir>
</fontconfig>
""")
        environment = {k: v for k, v in os.environ.items() if k != "URE_MORE_TYPES"}
        environment["FONTCONFIG_FILE"] = str(fontconfig)
        pipe = f"stavewise_calc_{os.getpid()}"
        self.timer = None
        self.process = subprocess.Popen(
            [self.soffice, f"-env:UserInstallation={profile}", f"-env:BUNDLED_EXTENSIONS={bundled.as_uri()}",
             "--headless", "--invisible", "--nologo",
             "--norestore", "--nodefault", "--nolockcheck", f"--accept=pipe,name={pipe};urp;"],
            stdout=self.log, stderr=subprocess.STDOUT, start_new_session=True,
            env=environment)
        try:
            # Any UNO call may block, these first ones too.
            self.kill_after(150)
            local = uno.getComponentContext()
            resolver = local.ServiceManager.createInstanceWithContext("com.sun.star.bridge.UnoUrlResolver", local)
            deadline = time.monotonic() + 120
            while True:
                try:
                    self.context = resolver.resolve(f"uno:pipe,name={pipe};urp;StarOffice.ComponentContext")
                    break
                except Exception:
                    if time.monotonic() > deadline or self.process.poll() is not None:
                        raise RuntimeError("LibreOffice did not answer on its pipe; see " + str(self.work / "soffice.log"))
                    time.sleep(0.5)
            self.manager = self.context.ServiceManager
            self.desktop = self.create("com.sun.star.frame.Desktop")
            self.timer.cancel()
        except BaseException:
            self.stop()
            raise

    def kill_after(self, seconds):
        """Kills LibreOffice after SECONDS, unless stop() comes first: a UNO
        call that never returns then fails, where a signal to this process
        could not interrupt it."""
        if self.timer:
            self.timer.cancel()
        self.timer = threading.Timer(seconds, self.kill)
        self.timer.daemon = True
        self.timer.start()

    def kill(self):
        # The launcher may be gone while soffice.bin lingers in the group
        # that was started for it.
        try:
            os.killpg(self.process.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass

    def create(self, service):
        return self.manager.createInstanceWithContext(service, self.context)

    def alive(self):
        """LibreOffice still answers: a process that crashed cannot add."""
        try:
            return self.create("com.sun.star.sheet.FunctionAccess").callFunction("SUM", (1, 2)) == 3
        except Exception:
            return False

    def new_sheet(self):
        return self.desktop.loadComponentFromURL("private:factory/scalc", "_blank", 0, (prop("Hidden", True),))

    def load(self, path, template=False):
        args = [prop("Hidden", True)] + ([prop("AsTemplate", True)] if template else [])
        return self.desktop.loadComponentFromURL(pathlib.Path(path).as_uri(), "_blank", 0, tuple(args))

    def stop(self):
        # terminate() itself may never return.
        self.kill_after(30)
        try:
            if self.process.poll() is None and hasattr(self, "desktop"):
                self.desktop.terminate()
        except Exception:
            pass  # the bridge goes down with the process
        try:
            self.process.wait(timeout=30)
        except subprocess.TimeoutExpired:
            pass
        self.timer.cancel()
        self.kill()
        self.process.wait(timeout=30)
        self.log.close()
