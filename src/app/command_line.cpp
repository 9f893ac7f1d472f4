/* Options, the settings file to open at start, and the read-only reports on settings files.
   Every refusal is one line on standard error and exit code 2. */
#include <stdio.h>
#include <string.h>

#include "command_line.h"
#include "doscalls.h"
#include "outside_text.h"
#include "pmwin.h"
#include "shell.h"
#include "value_file.h"

#define VERSION_TEXT "vexolan 1.0"
#define EXIT_USAGE 2

// RUN_WINDOW doubles as "no mode option seen yet", which is how the parser notices a second one.
// No value may be negative, since -1 stands for an argument that sets no mode.
enum { RUN_WINDOW, RUN_HELP, RUN_VERSION, RUN_CHECK, RUN_DIFF };

static PCSZ pszAllowed = "allowed: --help, --version, --check FILE [--device tty|sdl], --diff FILE_A FILE_B, "
                         "or one settings FILE";

static VOID PrintHelp(VOID)
{
    printf("Usage: vexolan [FILE]\n"
           "       vexolan --check FILE [--device tty|sdl]\n"
           "       vexolan --diff FILE_A FILE_B\n"
           "       vexolan --help | --version\n"
           "\n"
           "Shows the 48 system values of Vexolan's own window system, in a window or a\n"
           "terminal, and saves them to settings files (.VXN). With FILE it starts with that\n"
           "settings file applied, as File, Open applies it.\n"
           "\n"
           "  --check FILE    list the lines of FILE that would not take effect on a device:\n"
           "                  sdl (pixels, the default) or tty (cells); exit 0 when there is\n"
           "                  no problem, 1 otherwise. Nothing is applied.\n"
           "  --diff A B      list the values in which two settings files differ; exit 0\n"
           "                  when they are equal, 1 when they differ.\n"
           "  --help          this text\n"
           "  --version       the version\n"
           "\n"
           "Settings: PM_DISPLAY (sdl, tty, headless or headless-cells), PM_SCREEN\n"
           "(WIDTHxHEIGHT, 640x480), PM_FONT (a font file or family), PM_DRIVES\n"
           "(C=/folder;A=/folder, C: the start folder by default), PM_SCREENSHOT (a file\n"
           "that gets the screen after every frame). A file outside every drive gets the\n"
           "first free drive letter from C: on (D: by default); DOS names are 8.3.\n"
           "Exit codes: 0 done; 1 no display, problems found or files that differ; 2 a bad\n"
           "option, PM_ setting or file.\n"
           "Documentation: man vexolan, and README.md under share/doc/vexolan where it is\n"
           "installed.\n");
}

/* An argument as a refusal echoes it, in quotes. */
static VOID PrintQuoted(PCSZ pszValue)
{
    fputc('\'', stderr);
    PrintOutsideText(stderr, pszValue);
    fputc('\'', stderr);
}

/* The DOS path of a host file named on the command line, into an 80-byte buffer. */
static SHORT MapFile(PCSZ pszHost, PSZ pszDos)
{
    // Goes in as the size of the caller's buffer, terminator included, so a path may have 79
    // characters. On overflow it comes back as the size needed: 95 is reported as 94 characters.
    USHORT cb = 80;
    USHORT rc = VxQueryDosPath(pszHost, (PBYTE)pszDos, &cb);

    if (rc == NO_ERROR) {
        NoteHostName(pszDos, pszHost);
        return 0;
    }
    fputs("vexolan: ", stderr);
    PrintQuoted(pszHost);
    if (rc == ERROR_BUFFER_OVERFLOW)
        fprintf(stderr, ": its DOS path has %u characters, at most 79 are allowed\n", (unsigned)(cb - 1));
    else if (rc == ERROR_FILE_NOT_FOUND)
        fputs(": no such file, and its name is no DOS name (8.3)\n", stderr);
    else if (rc == ERROR_INVALID_DRIVE)
        fputs(": no free drive letter for its folder\n", stderr);
    else
        fputs(": no such folder\n", stderr);
    return EXIT_USAGE;
}

// Returns TRUE, so that the parser can end with "return Refuse(...)" and have the line printed and
// the exit code set in one step. Only pszValue is quoted through PrintOutsideText; pszWhat is
// printed as it stands and should be the program's own text.
static BOOL Refuse(PCSZ pszWhat, PCSZ pszValue, PSHORT psExit)
{
    fprintf(stderr, "vexolan: %s ", pszWhat);
    PrintQuoted(pszValue);
    fprintf(stderr, " (%s)\n", pszAllowed);
    *psExit = EXIT_USAGE;
    return TRUE;
}

// Reads the whole line first, then checks that options and files fit together, and only then acts,
// so "--help --bogus" prints a refusal and no help. TRUE means the work is done or refused and
// *psExit holds the exit code; FALSE means the window is still to be opened.
BOOL RunCommandLine(int argc, char *argv[], PSHORT psExit)
{
    // MapFile is given no size and assumes 80 bytes, so these must not be shorter.
    static CHAR szPathA[80], szPathB[80];
    CHAR   szError[256];
    PCSZ   apszFile[2];
    PCSZ   pszDevice = "sdl";
    PCSZ   pszMode = NULL;
    SHORT  sMode = RUN_WINDOW;
    SHORT  cFile = 0;
    BOOL   fOptions = TRUE;
    BOOL   fDevice = FALSE;
    int    i;

    for (i = 1; i < argc; i++) {
        PCSZ psz = argv[i];
        SHORT sNew = -1;

        // After "--" every argument is a file, even "--help" or a second "--". A lone "-" counts
        // as a file too, because an unknown option needs a character after the dash.
        if (fOptions && strcmp(psz, "--") == 0)
            fOptions = FALSE;
        else if (fOptions && (strcmp(psz, "--help") == 0 || strcmp(psz, "-h") == 0))
            sNew = RUN_HELP;
        else if (fOptions && strcmp(psz, "--version") == 0)
            sNew = RUN_VERSION;
        else if (fOptions && strcmp(psz, "--check") == 0)
            sNew = RUN_CHECK;
        else if (fOptions && strcmp(psz, "--diff") == 0)
            sNew = RUN_DIFF;
        else if (fOptions && strcmp(psz, "--device") == 0) {
            // A second --device is refused even when it repeats the same value.
            if (fDevice)
                return Refuse("one option too many:", psz, psExit);
            // The first test also guards the second: argv[i + 1] is compared only when there is an
            // argument after --device.
            if (i + 1 == argc || (strcmp(argv[i + 1], "tty") != 0 && strcmp(argv[i + 1], "sdl") != 0)) {
                fputs("vexolan: --device ", stderr);
                PrintQuoted(i + 1 < argc ? argv[i + 1] : "");
                fputs(" (allowed: tty, sdl)\n", stderr);
                *psExit = EXIT_USAGE;
                return TRUE;
            }
            // Steps over the value, which the loop would otherwise take for a file. No mode is
            // set, so --device may stand before or after --check.
            pszDevice = argv[++i];
            fDevice = TRUE;
        } else if (fOptions && psz[0] == '-' && psz[1] != 0)
            return Refuse("unknown option", psz, psExit);
        else if (cFile == 2)
            return Refuse("one file too many:", psz, psExit);
        else
            apszFile[cFile++] = psz;

        // Modes exclude each other, and repeating one is refused as well: "--diff --diff" fails at
        // its second word.
        if (sNew >= 0) {
            if (sMode != RUN_WINDOW)
                return Refuse("one option too many:", psz, psExit);
            sMode = sNew;
            pszMode = psz;
        }
    }

    // Can be checked only after the loop, as --check may follow --device. pszMode is still NULL
    // when no mode option was given, hence the substitute text.
    if (fDevice && sMode != RUN_CHECK)
        return Refuse("--device goes with --check only, not", pszMode ? pszMode : "a settings FILE", psExit);
    if ((sMode == RUN_HELP || sMode == RUN_VERSION) && cFile > 0)
        return Refuse("no file goes with", pszMode, psExit);
    // The loop has already refused a third file, so more than one in window mode means exactly two
    // and apszFile[1] is set. With "--diff A", cFile is 1 and the message names --diff instead of
    // a file.
    if ((sMode == RUN_WINDOW && cFile > 1) || (sMode == RUN_CHECK && cFile != 1) || (sMode == RUN_DIFF && cFile != 2))
        return Refuse(sMode == RUN_WINDOW ? "one file too many:" : "a wrong number of files for",
                      sMode == RUN_WINDOW ? apszFile[1] : pszMode, psExit);

    *psExit = 0;
    // RUN_WINDOW has no case and goes on below the switch.
    switch (sMode) {
    case RUN_HELP:
        PrintHelp();
        return TRUE;
    case RUN_VERSION:
        printf("%s\n", VERSION_TEXT);
        return TRUE;
    case RUN_CHECK:
        // The assignment inside the condition is meant: MapFile has printed its refusal when it
        // returns nonzero, and that value becomes the exit code.
        if ((*psExit = MapFile(apszFile[0], szPathA)) != 0)
            return TRUE;
        *psExit = CheckValueFile(szPathA, strcmp(pszDevice, "tty") == 0 ? VXDEV_CELLS : VXDEV_PIXELS, pszDevice);
        return TRUE;
    case RUN_DIFF:
        // The || stops at the first file that cannot be mapped, so two bad names still give one
        // line of refusal.
        if ((*psExit = MapFile(apszFile[0], szPathA)) != 0 || (*psExit = MapFile(apszFile[1], szPathB)) != 0)
            return TRUE;
        *psExit = DiffValueFiles(szPathA, szPathB);
        return TRUE;
    }

    /* The window: a bad setting is refused here, before the window system reads it. */
    if (!VxCheckSettings(szError, sizeof szError)) {
        fputs("vexolan: ", stderr);
        PrintOutsideText(stderr, szError);
        fputc('\n', stderr);
        *psExit = EXIT_USAGE;
        return TRUE;
    }
    // Mapped straight into szFileName, which therefore needs room for 80 bytes; without a file
    // argument it is left untouched. This comes after the settings check, so a bad setting is
    // reported before a bad file.
    if (cFile == 1 && (*psExit = MapFile(apszFile[0], szFileName)) != 0)
        return TRUE;
    return FALSE;
}
