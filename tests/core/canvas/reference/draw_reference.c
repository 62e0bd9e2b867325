/*
 * The reference drawing program: reads drawing cases (cases.txt) on standard
 * input, draws each with the old platform's own drawing calls into a 32-bit
 * DIB section, and writes every case followed by the pixels it drew to
 * standard output. The canvas tests replay the same cases on our canvas and
 * compare. Build and run it with rebuild.sh (mingw-w64 and wine64); the tests
 * read only what it wrote.
 *
 * Case syntax, one command a line ('#' starts a comment line):
 *   case NAME               starts a case: grey paper, black solid pen,
 *                           white solid brush, opaque background
 *   size W H                the image size (before any drawing)
 *   pen COLOUR solid|dotted
 *   brush COLOUR|clear
 *   background opaque|transparent
 *   line X1 Y1 X2 Y2        MoveToEx + LineTo
 *   rectangle X1 Y1 X2 Y2
 *   ellipse X1 Y1 X2 Y2
 *   polygon X1 Y1 X2 Y2 ... three or more corners
 *   arrow A B C D           the lesson's arrow: shaft, then a filled head
 *   end                     draws the case and writes it out
 * Output: the same lines, with "pixels X Y W H" and H rows of W characters
 * before each "end": the box around every pixel that is not paper, one
 * character per pixel (see Palette); everything outside the box is paper.
 */
#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

struct Named {
    const char* name;
    char code;
    COLORREF colour; /* 0x00BBGGRR */
};

static const struct Named Palette[] = {
    {"paper", '.', RGB(128, 128, 128)},     {"black", 'k', RGB(0, 0, 0)},
    {"white", 'w', RGB(255, 255, 255)},     {"red", 'r', RGB(255, 0, 0)},
    {"green", 'g', RGB(0, 128, 0)},         {"blue", 'b', RGB(0, 0, 255)},
    {"yellow", 'y', RGB(255, 255, 0)},      {"silver", 's', RGB(192, 192, 192)},
    {"palecyan", 'c', RGB(192, 255, 255)},  {"lightcyan", 'l', RGB(128, 255, 255)},
};
enum { PaletteSize = sizeof Palette / sizeof Palette[0], MaxLine = 4096, MaxSide = 1024 };

static void Fail(const char* what, const char* line)
{
    fprintf(stderr, "draw_reference: %s: %s\n", what, line);
    exit(1);
}

static COLORREF ColourNamed(const char* name, const char* line)
{
    for (int i = 0; i < PaletteSize; ++i) {
        if (strcmp(Palette[i].name, name) == 0) {
            return Palette[i].colour;
        }
    }
    Fail("unknown colour", line);
    return 0;
}

/* What the lesson's canvas holds between calls. */
struct State {
    COLORREF pen;
    int dotted;
    COLORREF brush;
    int clearBrush;
    int transparent;
};

struct Sheet {
    HDC dc;
    HBITMAP bitmap;
    DWORD* bits;
    int width;
    int height;
};

static void OpenSheet(struct Sheet* sheet, int width, int height)
{
    BITMAPINFO info;
    ZeroMemory(&info, sizeof info);
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height; /* top-down rows */
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    sheet->dc = CreateCompatibleDC(NULL);
    void* bits = NULL;
    sheet->bitmap = CreateDIBSection(sheet->dc, &info, DIB_RGB_COLORS, &bits, NULL, 0);
    if (sheet->bitmap == NULL) {
        Fail("no DIB section", "");
    }
    SelectObject(sheet->dc, sheet->bitmap);
    sheet->bits = bits;
    sheet->width = width;
    sheet->height = height;
    HBRUSH paper = CreateSolidBrush(Palette[0].colour);
    RECT all = {0, 0, width, height};
    FillRect(sheet->dc, &all, paper);
    DeleteObject(paper);
}

static void CloseSheet(struct Sheet* sheet)
{
    DeleteDC(sheet->dc);
    DeleteObject(sheet->bitmap);
}

/* Selects the state's pen and brush; the gaps of a dotted pen take the brush
 * colour unless the background is transparent or the brush clear, as on the
 * lesson's canvas. Returns the objects to delete afterwards. */
static void Realise(HDC dc, const struct State* state, HPEN* pen, HBRUSH* brush)
{
    *pen = CreatePen(state->dotted ? PS_DOT : PS_SOLID, 1, state->pen);
    *brush = state->clearBrush ? (HBRUSH)GetStockObject(NULL_BRUSH) : CreateSolidBrush(state->brush);
    SelectObject(dc, *pen);
    SelectObject(dc, *brush);
    SetBkColor(dc, state->brush);
    SetBkMode(dc, state->transparent || state->clearBrush ? TRANSPARENT : OPAQUE);
}

static void Release(HDC dc, HPEN pen, HBRUSH brush)
{
    SelectObject(dc, GetStockObject(BLACK_PEN));
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    DeleteObject(pen);
    if (brush != (HBRUSH)GetStockObject(NULL_BRUSH)) {
        DeleteObject(brush);
    }
}

/* Rounds half to even, as the lesson rounds the head's corners. */
static int RoundEven(double value)
{
    return (int)nearbyint(value);
}

/* One corner of the arrow head: 14 pixels back from the tip (c, d), at the
 * angle given (radians, y up), mirrored for arrows that run leftwards. */
static POINT Wing(int a, int c, int d, double angle)
{
    int u = RoundEven(14.0 * cos(angle));
    int v = RoundEven(14.0 * sin(angle));
    if (a > c) {
        u = -u;
        v = -v;
    }
    POINT wing = {c + u, d - v};
    return wing;
}

static void Arrow(HDC dc, struct State* state, int a, int b, int c, int d)
{
    const double pi = 3.14159265358979323846;
    const double halfAngle = 0.264346095279206;
    HPEN pen;
    HBRUSH brush;
    Realise(dc, state, &pen, &brush);
    MoveToEx(dc, a, b, NULL);
    LineTo(dc, c, d);
    Release(dc, pen, brush);
    if (a == c && b == d) {
        return;
    }
    double direction = c != a ? pi - atan((double)(d - b) / (double)(c - a)) : (d < b ? -pi / 2 : pi / 2);
    POINT head[3] = {Wing(a, c, d, direction - halfAngle), {c, d}, Wing(a, c, d, direction + halfAngle)};
    state->brush = state->pen;
    state->clearBrush = 0;
    Realise(dc, state, &pen, &brush);
    Polygon(dc, head, 3);
    Release(dc, pen, brush);
    state->clearBrush = 1;
}

/* Reads up to `most` integers after the command word; returns how many. */
static int Numbers(const char* text, int* values, int most)
{
    int count = 0;
    int used = 0;
    while (count < most && sscanf(text, "%d%n", &values[count], &used) == 1) {
        text += used;
        ++count;
    }
    return count;
}

static void Draw(struct Sheet* sheet, struct State* state, const char* line)
{
    char word[32] = "";
    char name[32] = "";
    int used = 0;
    sscanf(line, "%31s%n", word, &used);
    const char* rest = line + used;
    int v[64];
    if (strcmp(word, "pen") == 0) {
        if (sscanf(rest, "%31s %31s", name, word) != 2) {
            Fail("bad pen", line);
        }
        state->pen = ColourNamed(name, line);
        state->dotted = strcmp(word, "dotted") == 0;
    } else if (strcmp(word, "brush") == 0) {
        sscanf(rest, "%31s", name);
        state->clearBrush = strcmp(name, "clear") == 0;
        if (!state->clearBrush) {
            state->brush = ColourNamed(name, line);
        }
    } else if (strcmp(word, "background") == 0) {
        sscanf(rest, "%31s", name);
        state->transparent = strcmp(name, "transparent") == 0;
    } else if (strcmp(word, "arrow") == 0) {
        if (Numbers(rest, v, 4) != 4) {
            Fail("bad arrow", line);
        }
        Arrow(sheet->dc, state, v[0], v[1], v[2], v[3]);
    } else {
        const int n = Numbers(rest, v, 64);
        HPEN pen;
        HBRUSH brush;
        Realise(sheet->dc, state, &pen, &brush);
        if (strcmp(word, "line") == 0 && n == 4) {
            MoveToEx(sheet->dc, v[0], v[1], NULL);
            LineTo(sheet->dc, v[2], v[3]);
        } else if (strcmp(word, "rectangle") == 0 && n == 4) {
            Rectangle(sheet->dc, v[0], v[1], v[2], v[3]);
        } else if (strcmp(word, "ellipse") == 0 && n == 4) {
            Ellipse(sheet->dc, v[0], v[1], v[2], v[3]);
        } else if (strcmp(word, "polygon") == 0 && n >= 6 && n % 2 == 0) {
            POINT corners[32];
            for (int i = 0; i < n / 2; ++i) {
                corners[i].x = v[2 * i];
                corners[i].y = v[2 * i + 1];
            }
            Polygon(sheet->dc, corners, n / 2);
        } else {
            Fail("unknown command", line);
        }
        Release(sheet->dc, pen, brush);
    }
}

static char CodeOf(DWORD pixel)
{
    /* A DIB pixel is 0x00RRGGBB; a COLORREF 0x00BBGGRR. */
    const COLORREF colour = RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
    for (int i = 0; i < PaletteSize; ++i) {
        if (Palette[i].colour == colour) {
            return Palette[i].code;
        }
    }
    Fail("a colour outside the palette was drawn", "");
    return '?';
}

static void WritePixels(const struct Sheet* sheet)
{
    GdiFlush();
    int left = sheet->width, top = sheet->height, right = -1, bottom = -1;
    for (int y = 0; y < sheet->height; ++y) {
        for (int x = 0; x < sheet->width; ++x) {
            if (CodeOf(sheet->bits[y * sheet->width + x]) != '.') {
                left = x < left ? x : left;
                right = x > right ? x : right;
                top = y < top ? y : top;
                bottom = y > bottom ? y : bottom;
            }
        }
    }
    if (right < 0) {
        printf("pixels 0 0 0 0\n");
        return;
    }
    printf("pixels %d %d %d %d\n", left, top, right - left + 1, bottom - top + 1);
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            putchar(CodeOf(sheet->bits[y * sheet->width + x]));
        }
        putchar('\n');
    }
}

int main(void)
{
    _setmode(_fileno(stdout), _O_BINARY); /* '\n', not "\r\n" */
    char line[MaxLine];
    struct Sheet sheet = {0};
    struct State state;
    int open = 0;
    while (fgets(line, sizeof line, stdin) != NULL) {
        line[strcspn(line, "\r\n")] = '\0';
        char word[32] = "";
        sscanf(line, "%31s", word);
        if (word[0] == '\0' || word[0] == '#') {
            printf("%s\n", line);
            continue;
        }
        if (strcmp(word, "case") == 0) {
            const struct State start = {Palette[1].colour, 0, Palette[2].colour, 0, 0};
            state = start;
            open = 1;
            printf("%s\n", line);
            continue;
        }
        if (!open) {
            Fail("command outside a case", line);
        }
        if (strcmp(word, "size") == 0) {
            int v[2];
            if (Numbers(line + 4, v, 2) != 2 || v[0] < 1 || v[1] < 1 || v[0] > MaxSide || v[1] > MaxSide) {
                Fail("bad size", line);
            }
            OpenSheet(&sheet, v[0], v[1]);
        } else if (strcmp(word, "end") == 0) {
            WritePixels(&sheet);
            CloseSheet(&sheet);
            open = 0;
        } else if (sheet.dc == NULL) {
            Fail("drawing before size", line);
        } else {
            Draw(&sheet, &state, line);
        }
        printf("%s\n", line);
        if (strcmp(word, "end") == 0) {
            sheet.dc = NULL;
        }
    }
    return open ? 1 : 0;
}
