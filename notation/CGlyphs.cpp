#include "notation/CGlyphs.h"

#include "base/LogCategories.h"
#include "notation/CEngravingFontFile.h"

#include <QFile>
#include <QRawFont>

#include <QPolygonF>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>
#include <future>
#include <mutex>
#include <numbers>
#include <vector>

namespace {

constexpr double kSpace = 8.0;

// Convex hull, always wound the same way so that a winding fill unites overlapping hulls.
QPolygonF hull(std::vector<QPointF> pts)
{
    std::sort(pts.begin(), pts.end(), [](const QPointF& a, const QPointF& b) {
        return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y());
    });
    auto cross = [](const QPointF& o, const QPointF& a, const QPointF& b) {
        return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
    };
    std::vector<QPointF> h(2 * pts.size());
    size_t k = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        while (k >= 2 && cross(h[k - 2], h[k - 1], pts[i]) <= 0)
            --k;
        h[k++] = pts[i];
    }
    for (size_t i = pts.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && cross(h[k - 2], h[k - 1], pts[i - 1]) <= 0)
            --k;
        h[k++] = pts[i - 1];
    }
    h.resize(k > 0 ? k - 1 : 0);
    return QPolygonF(QList<QPointF>(h.begin(), h.end()));
}

// One cubic piece of a pen path in staff spaces, with the nib's scale at its two ends.
struct PenCurve {
    QPointF c1, c2, end;
    double scale0, scale1;
};

// A broad pen held at a slant: strokes across the nib come out thick, strokes along it thin,
// which is what gives clefs their engraved swell.
class BroadPen {
public:
    BroadPen(double length, double thickness, double angleDegrees)
        : m_length(length), m_thickness(thickness), m_angle(angleDegrees * std::numbers::pi / 180.0)
    {
        m_path.setFillRule(Qt::WindingFill);
    }

    void stroke(QPointF start, std::initializer_list<PenCurve> curves)
    {
        QPointF from = start;
        for (const PenCurve& c : curves) {
            const int samples = 48;
            std::vector<QPointF> previous = nib(from, c.scale0);
            for (int i = 1; i <= samples; ++i) {
                const double t = double(i) / samples;
                const double u = 1.0 - t;
                const QPointF p = u * u * u * from + 3 * u * u * t * c.c1 + 3 * u * t * t * c.c2 +
                                  t * t * t * c.end;
                std::vector<QPointF> current = nib(p, c.scale0 + (c.scale1 - c.scale0) * t);
                std::vector<QPointF> both = previous;
                both.insert(both.end(), current.begin(), current.end());
                m_path.addPolygon(hull(both));
                m_path.closeSubpath();
                previous = std::move(current);
            }
            from = c.end;
        }
    }

    void dot(QPointF centre, double rx, double ry)
    {
        std::vector<QPointF> pts;
        for (int i = 0; i < 32; ++i) {
            const double a = 2 * std::numbers::pi * i / 32;
            pts.push_back(centre + QPointF(rx * std::cos(a), ry * std::sin(a)));
        }
        m_path.addPolygon(hull(pts));
        m_path.closeSubpath();
    }

    void box(QRectF r)
    {
        m_path.addPolygon(hull({r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()}));
        m_path.closeSubpath();
    }

    // The outline in pixels, its left edge at x = 0.
    QPainterPath path() const
    {
        const QPainterPath scaled = QTransform::fromScale(kSpace, kSpace).map(m_path);
        return QTransform::fromTranslate(-scaled.boundingRect().left(), 0).map(scaled);
    }

private:
    std::vector<QPointF> nib(QPointF p, double scale) const
    {
        std::vector<QPointF> pts;
        const double a = m_length * scale / 2, b = m_thickness / 2;
        const double ca = std::cos(m_angle), sa = std::sin(m_angle);
        for (int i = 0; i < 12; ++i) {
            const double t = 2 * std::numbers::pi * i / 12;
            const double x = a * std::cos(t), y = b * std::sin(t);
            pts.emplace_back(p.x() + x * ca - y * sa, p.y() + x * sa + y * ca);
        }
        return pts;
    }

    double m_length, m_thickness, m_angle;
    QPainterPath m_path;
};

QPainterPath polygon(std::initializer_list<QPointF> pts)
{
    QPainterPath p;
    p.addPolygon(QPolygonF(QList<QPointF>(pts)));
    p.closeSubpath();
    return p;
}

// A slanted thick bar from x0 to x1 centred on cy at mid-width, rising by rise to the right.
QPainterPath bar(double x0, double x1, double cy, double rise, double thickness)
{
    const double mid = (x0 + x1) / 2, h = thickness / 2;
    const double yl = cy + rise * (mid - x0) / (x1 - x0), yr = cy - rise * (x1 - mid) / (x1 - x0);
    return polygon({{x0, yl - h}, {x1, yr - h}, {x1, yr + h}, {x0, yl + h}});
}

QPainterPath rect(double x0, double y0, double x1, double y1)
{
    QPainterPath p;
    p.addRect(QRectF(QPointF(x0, y0), QPointF(x1, y1)));
    return p;
}

// Boolean path operations flatten curves, so holes are cut by winding instead: the parts wind
// one way and the holes the other.
QPainterPath wound(const QPainterPath& path, bool clockwise)
{
    double area = 0;
    const QPolygonF poly = path.toFillPolygon();
    for (int i = 0; i + 1 < poly.size(); ++i)
        area += poly[i].x() * poly[i + 1].y() - poly[i + 1].x() * poly[i].y();
    return (area > 0) == clockwise ? path : path.toReversed();
}

QPainterPath withHoles(std::initializer_list<QPainterPath> parts,
                       std::initializer_list<QPainterPath> holes)
{
    QPainterPath p;
    p.setFillRule(Qt::WindingFill);
    for (const QPainterPath& part : parts)
        p.addPath(wound(part, true));
    for (const QPainterPath& hole : holes)
        p.addPath(wound(hole, false));
    return p;
}

QPainterPath buildHead()
{
    QPainterPath outer;
    outer.addEllipse(QPointF(6.5, 4.0), 6.5, 4.15);
    QPainterPath hole;
    hole.addEllipse(QPointF(0, 0), 1.9, 3.3);
    QTransform t;
    t.translate(6.5, 4.0);
    t.rotate(38);
    return withHoles({outer}, {t.map(hole)});
}

QPainterPath buildSharp()
{
    QPainterPath p = rect(1.0, 2.2, 2.0, 23.0).united(rect(4.0, 0.0, 5.0, 20.8));
    p = p.united(bar(0.0, 6.0, 8.0, 2.2, 2.9));
    return p.united(bar(0.0, 6.0, 15.0, 2.2, 2.9)).simplified();
}

QPainterPath buildNatural()
{
    QPainterPath p = rect(0.2, 0.0, 1.3, 16.4).united(rect(3.7, 5.6, 4.8, 22.0));
    p = p.united(bar(0.2, 4.8, 8.0, 1.6, 2.5));
    return p.united(bar(0.2, 4.8, 14.6, 1.6, 2.5)).simplified();
}

QPainterPath flatBowl(double dx)
{
    QPainterPath bowl;
    bowl.moveTo(dx + 1.0, 14.2);
    bowl.cubicTo(dx + 2.6, 11.6, dx + 6.3, 10.9, dx + 6.9, 13.0);
    bowl.cubicTo(dx + 7.4, 15.0, dx + 4.9, 18.6, dx + 1.0, 22.0);
    bowl.closeSubpath();
    return bowl;
}

QPainterPath flatHole(double dx)
{
    QPainterPath hole;
    hole.moveTo(dx + 1.7, 16.7);
    hole.cubicTo(dx + 2.6, 15.6, dx + 3.8, 14.9, dx + 4.2, 15.4);
    hole.cubicTo(dx + 4.6, 16.0, dx + 3.5, 18.0, dx + 1.7, 19.8);
    hole.closeSubpath();
    return hole;
}

QPainterPath buildFlat()
{
    return withHoles({rect(0.5, 0.0, 1.7, 22.0), flatBowl(0)}, {flatHole(0)});
}

QPainterPath buildDoubleFlat()
{
    return withHoles(
        {rect(0.5, 0.0, 1.7, 22.0), flatBowl(0), rect(6.5, 0.0, 7.7, 22.0), flatBowl(6.0)},
        {flatHole(0), flatHole(6.0)});
}

QPainterPath buildDoubleSharp()
{
    QPainterPath p = polygon({{1.5, 0.6}, {7.4, 6.5}, {6.5, 7.4}, {0.6, 1.5}});
    p = p.united(polygon({{6.5, 0.6}, {7.4, 1.5}, {1.5, 7.4}, {0.6, 6.5}}));
    // Heavy square tips, as engraved double sharps have.
    for (QPointF c : {QPointF(1.5, 1.5), QPointF(6.5, 1.5), QPointF(1.5, 6.5), QPointF(6.5, 6.5)})
        p = p.united(polygon({{c.x() - 1.5, c.y() - 1.5},
                              {c.x() + 1.5, c.y() - 1.5},
                              {c.x() + 1.5, c.y() + 1.5},
                              {c.x() - 1.5, c.y() + 1.5}}));
    return p.simplified();
}

// Treble clef, around the G line (y = 0); the staff runs from y = -3 to y = 1 in spaces.
QPainterPath buildGClef()
{
    BroadPen pen(0.46, 0.09, 28);
    pen.stroke(
        {0.62, 2.55},
        {
            {{0.8, 3.05}, {1.45, 2.95}, {1.5, 2.2}, 1.0, 0.75},      // hook from the ball
            {{1.6, 0.6}, {1.25, -2.4}, {1.42, -4.0}, 0.62, 0.45},    // stem up
            {{1.5, -4.45}, {1.75, -4.8}, {1.98, -4.62}, 0.45, 0.35}, // over the top
            {{2.4, -4.3}, {2.15, -3.45}, {1.55, -2.9}, 0.45, 1.0},   // down the right of the loop
            {{0.85, -2.3}, {0.05, -1.35}, {0.12, -0.05}, 1.0, 1.0},  // the long diagonal
            {{0.18, 0.95}, {0.95, 1.3}, {1.5, 1.22}, 1.0, 0.9},      // round the bottom
            {{2.2, 1.1}, {2.45, 0.4}, {2.38, -0.15}, 0.9, 1.0},      // up the right side
            {{2.3, -0.85}, {1.7, -1.15}, {1.2, -1.02}, 0.9, 0.7},    // across the top
            {{0.62, -0.85}, {0.6, 0.05}, {1.25, 0.22}, 0.7, 0.35},   // curl into the centre
        });
    pen.dot({0.78, 2.42}, 0.34, 0.32);
    return pen.path();
}

// Bass clef, around the F line (y = 0); the staff runs from y = -1 to y = 3 in spaces.
QPainterPath buildFClef()
{
    BroadPen pen(0.5, 0.09, 30);
    pen.stroke({0.32, -0.05}, {
                                  {{0.4, -0.8}, {1.05, -1.12}, {1.55, -1.0}, 0.55, 0.45},
                                  {{2.25, -0.85}, {2.5, 0.0}, {2.25, 0.8}, 0.55, 1.0},
                                  {{1.95, 1.65}, {1.1, 2.3}, {0.1, 2.8}, 1.0, 0.25},
                              });
    pen.dot({0.45, 0.05}, 0.42, 0.4);
    pen.dot({2.95, -0.5}, 0.17, 0.17);
    pen.dot({2.95, 0.5}, 0.17, 0.17);
    return pen.path();
}

// C clef, centred on the line it marks; it spans the staff, y = -2 to y = 2 in spaces.
QPainterPath buildCClef()
{
    BroadPen pen(0.55, 0.1, 32);
    for (double sy : {1.0, -1.0}) {
        pen.stroke({0.84, 0.0},
                   {
                       {{1.0, -0.25 * sy}, {1.2, -0.55 * sy}, {1.42, -0.8 * sy}, 0.7, 0.95}, // arm
                       {{1.9, -0.75 * sy}, {2.45, -1.05 * sy}, {2.4, -1.55 * sy}, 0.5, 1.0}, // bowl
                       {{2.35, -2.0 * sy}, {1.8, -2.18 * sy}, {1.5, -2.05 * sy}, 1.0, 0.5},
                       {{1.25, -1.95 * sy}, {1.15, -1.7 * sy}, {1.3, -1.55 * sy}, 0.5, 0.4},
                   });
        pen.dot({1.48, -1.6 * sy}, 0.3, 0.28);
    }
    pen.box(QRectF(QPointF(0.0, -2.1), QPointF(0.5, 2.1)));
    pen.box(QRectF(QPointF(0.66, -2.1), QPointF(0.82, 2.1)));
    return pen.path();
}

QPainterPath handDrawn(MusicGlyph glyph)
{
    switch (glyph) {
    case MusicGlyph::GClef:
        return buildGClef();
    case MusicGlyph::FClef:
        return buildFClef();
    case MusicGlyph::CClef:
        return buildCClef();
    case MusicGlyph::WholeHead:
        return buildHead();
    case MusicGlyph::Sharp:
        return buildSharp();
    case MusicGlyph::Flat:
        return buildFlat();
    case MusicGlyph::Natural:
        return buildNatural();
    case MusicGlyph::DoubleSharp:
        return buildDoubleSharp();
    case MusicGlyph::DoubleFlat:
        return buildDoubleFlat();
    }
    return {};
}

// Our own outlines are stretched onto the font's boxes, so the geometry holds for them too.
QPainterPath fitted(const QPainterPath& path, const QRectF& box)
{
    const QRectF from = path.boundingRect();
    if (from.isEmpty())
        return path;
    QTransform t;
    t.translate(box.left(), box.top());
    t.scale(box.width() / from.width(), box.height() / from.height());
    t.translate(-from.left(), -from.top());
    return t.map(path);
}

const char* glyphName(MusicGlyph glyph)
{
    switch (glyph) {
    case MusicGlyph::GClef:
        return "clefs.G";
    case MusicGlyph::FClef:
        return "clefs.F";
    case MusicGlyph::CClef:
        return "clefs.C";
    case MusicGlyph::WholeHead:
        return "noteheads.s0";
    case MusicGlyph::Sharp:
        return "accidentals.sharp";
    case MusicGlyph::Flat:
        return "accidentals.flat";
    case MusicGlyph::Natural:
        return "accidentals.natural";
    case MusicGlyph::DoubleSharp:
        return "accidentals.doublesharp";
    case MusicGlyph::DoubleFlat:
        return "accidentals.flatflat";
    }
    return "";
}

constexpr std::array kAllGlyphs{
    MusicGlyph::GClef,     MusicGlyph::FClef,       MusicGlyph::CClef,
    MusicGlyph::WholeHead, MusicGlyph::Sharp,       MusicGlyph::Flat,
    MusicGlyph::Natural,   MusicGlyph::DoubleSharp, MusicGlyph::DoubleFlat};

// The font is read at ten times the size whose em is four staff spaces, then scaled down, so no
// hinting at small sizes bends the outlines.
constexpr double kLoadScale = 10.0;

struct GlyphSet {
    std::array<QPainterPath, kAllGlyphs.size()> paths;
    bool engraved = false;
};

struct FontFile {
    QString path;
    QByteArray data;
};

FontFile readFontFile()
{
    FontFile file;
    file.path = CEngravingFontFile::Locate();
    QFile in(file.path);
    if (!file.path.isEmpty() && in.open(QIODevice::ReadOnly))
        file.data = in.readAll();
    return file;
}

std::mutex aheadMutex;
std::shared_future<FontFile> ahead;
// The outlines are made: nothing reads the file again.
bool fontTaken = false;

// The file as the read ahead got it, or read now when nobody started one.
FontFile fontFile()
{
    std::shared_future<FontFile> read;
    {
        // Taken, not shared: the file's bytes are not kept once the outlines are made.
        std::lock_guard lock(aheadMutex);
        read = std::move(ahead);
        ahead = {};
        fontTaken = true;
    }
    return read.valid() ? read.get() : readFontFile();
}

// The engraving font's outlines, all or none: a font missing any sign is not used.
bool loadEngraved(GlyphSet& set, const QByteArray& data)
{
    if (data.isEmpty())
        return false;
    const QHash<QString, int> indexes = CEngravingFontFile::GlyphIndexes(data);
    const QRawFont font(data, 4 * CStaffGeometry::kSpace * kLoadScale, QFont::PreferNoHinting);
    if (!font.isValid())
        return false;
    for (size_t i = 0; i < kAllGlyphs.size(); ++i) {
        const int index = indexes.value(QString::fromLatin1(glyphName(kAllGlyphs[i])), -1);
        if (index < 0)
            return false;
        const QPainterPath path = font.pathForGlyph(quint32(index));
        if (path.isEmpty())
            return false;
        set.paths[i] = QTransform::fromScale(1 / kLoadScale, 1 / kLoadScale).map(path);
    }
    return true;
}

GlyphSet loadGlyphs()
{
    GlyphSet set;
    const FontFile file = fontFile();
    set.engraved = loadEngraved(set, file.data);
    if (!set.engraved) {
        qCWarning(lcNotation) << "engraving font" << CEngravingFontFile::kFileName << "not usable ("
                              << file.path << "), drawing our own signs";
        for (size_t i = 0; i < kAllGlyphs.size(); ++i)
            set.paths[i] =
                fitted(handDrawn(kAllGlyphs[i]), CStaffGeometry::GlyphBox(kAllGlyphs[i]));
    }
    return set;
}

const GlyphSet& glyphs()
{
    static const GlyphSet set = loadGlyphs();
    return set;
}

} // namespace

void CGlyphs::ReadFontAhead()
{
    std::lock_guard lock(aheadMutex);
    if (!ahead.valid() && !fontTaken)
        ahead = std::async(std::launch::async, readFontFile).share();
}

const QPainterPath& CGlyphs::Path(MusicGlyph glyph)
{
    return glyphs().paths[static_cast<size_t>(glyph)];
}

bool CGlyphs::Engraved()
{
    return glyphs().engraved;
}

QPainterPath CGlyphs::HandDrawn(MusicGlyph glyph)
{
    return fitted(handDrawn(glyph), CStaffGeometry::GlyphBox(glyph));
}
