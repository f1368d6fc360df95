// The artwork: every picture at its size and ratio, hover faces, coin faces, the backdrop's
// reserved places, the window icon and the hand cursor.
#include "shell/artwork/Artwork.h"
#include "tests/QtPrinting.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace {

// A key that artwork::picture must know, with the logical size it must report.
struct Listed {
    const char* key;
    QSize size; // invalid where any small size will do
};

// The keys must come back in exactly this order.
const Listed kImageList[] = {
    {"background-thumb", QSize()},
    {"icon", {32, 32}},
    {"exit", {53, 62}},
    {"exit-hyper", {53, 62}},
    {"help", {53, 62}},
    {"help-hyper", {53, 62}},
    {"start-again", {106, 34}},
    {"start-again-hyper", {106, 34}},
    {"hand", {32, 32}},
    {"yin-yang", {48, 48}},
    {"coin-2", {75, 71}},
    {"coin", {75, 71}},
    {"line-solid", {120, 19}},
    {"line-broken", {120, 19}},
    {"line-solid-changing", {120, 19}},
    {"line-broken-changing", {120, 19}},
    {"trigram", {48, 48}},
    {"seal", {48, 48}},
    {"coin-set-2", {150, 148}},
    {"coin-set", {150, 148}},
    {"toss-again", {135, 35}},
    {"toss-again-hyper", {135, 35}},
    {"show-result", {135, 35}},
    {"show-result-hyper", {135, 35}},
    {"start-tossing-coin", {135, 35}},
    {"start-tossing-coin-hyper", {135, 35}},
    {"ok", {77, 35}},
    {"ok-hyper", {77, 35}},
};

// Device pixel ratios every picture is checked at. 1.5 exercises a non-integer scale.
const qreal kRatios[] = {1.0, 1.5, 2.0};

// Converting to one premultiplied format makes pixel comparisons independent of how each pixmap
// was stored.
QImage imageOf(const QPixmap& pixmap) {
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage pictureImage(const char* key, qreal dpr) {
    return imageOf(artwork::picture(QString::fromLatin1(key), dpr));
}

// Opaque, light and nearly grey pixels. The word tests use this to find the lettering.
bool isIvory(QRgb c) {
    return qAlpha(c) > 200 && qGray(c) > 200 &&
           std::max({qRed(c), qGreen(c), qBlue(c)}) - std::min({qRed(c), qGreen(c), qBlue(c)}) < 70;
}

// Mean luminance over the pixels of a ring between two insets (in device pixels).
double ringLuminance(const QImage& image, int from, int to) {
    double sum = 0;
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // d is the pixel's distance in pixels from the nearest image edge, so the ring covers
            // distances from from to to - 1. Only fully opaque pixels are counted, and an empty
            // ring gives 0.
            const int d = std::min({x, y, image.width() - 1 - x, image.height() - 1 - y});
            if (d >= from && d < to && qAlpha(image.pixel(x, y)) == 255) {
                sum += qGray(image.pixel(x, y));
                ++count;
            }
        }
    }
    return count ? sum / count : 0.0;
}

// Mean absolute difference per channel over the area, on a 0 to 255 scale. The area's right and
// bottom edges are inclusive, as in QRect.
double meanDifference(const QImage& a, const QImage& b, const QRect& area) {
    double sum = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q)) + std::abs(qAlpha(p) - qAlpha(q));
        }
    }
    // Divides by four channels per pixel.
    return sum / (4.0 * area.width() * area.height());
}

TEST(Artwork, KeysFollowTheImageList) {
    QStringList expected;
    for (const Listed& entry : kImageList) {
        expected << QString::fromLatin1(entry.key);
    }
    EXPECT_EQ(artwork::pictureKeys(), expected);
}

TEST(Artwork, EveryPictureIsDrawnAtItsSizeAndRatio) {
    for (const Listed& entry : kImageList) {
        const QString key = QString::fromLatin1(entry.key);
        const QSize size = artwork::pictureSize(key);
        // The thumbnail has no fixed size. It must be at most 200 wide and keep the backdrop's 564
        // by 531 proportions to within 0.05.
        if (entry.size.isValid()) {
            EXPECT_EQ(size, entry.size) << entry.key;
        } else {
            ASSERT_TRUE(size.isValid()) << entry.key;
            EXPECT_LE(size.width(), 200) << entry.key;
            EXPECT_NEAR(double(size.width()) / size.height(), 564.0 / 531.0, 0.05) << entry.key;
        }
        for (qreal dpr : kRatios) {
            const QPixmap pixmap = artwork::picture(key, dpr);
            ASSERT_FALSE(pixmap.isNull()) << entry.key << " @" << dpr;
            // The pixmap is in device pixels, so at 1.5 a 53 by 62 picture must be 79.5 by 93
            // scaled by QSize's rounding.
            EXPECT_EQ(pixmap.size(), size * dpr) << entry.key << " @" << dpr;
            EXPECT_DOUBLE_EQ(pixmap.devicePixelRatio(), dpr) << entry.key;
            // Something is drawn, and it is not one flat colour.
            const QImage image = imageOf(pixmap);
            int opaque = 0;
            QSet<QRgb> colours;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    const QRgb c = image.pixel(x, y);
                    opaque += qAlpha(c) > 128;
                    colours.insert(c);
                }
            }
            // More than an eighth of the pixels are mostly opaque and there are more than 24
            // distinct colours, so the picture is neither empty nor flat.
            EXPECT_GT(opaque, image.width() * image.height() / 8) << entry.key << " @" << dpr;
            EXPECT_GT(colours.size(), 24) << entry.key << " @" << dpr;
        }
    }
}

TEST(Artwork, UnknownKeysGiveNothing) {
    // Matching is exact: case, a trailing space, a hover suffix other than "-hyper" or an unlisted
    // name all give no size and a null pixmap.
    for (const char* key : {"", "coin-3", "Coin", "background", "exit-hover", "hand "}) {
        EXPECT_FALSE(artwork::pictureSize(QString::fromLatin1(key)).isValid()) << key;
        EXPECT_TRUE(artwork::picture(QString::fromLatin1(key), 1.0).isNull()) << key;
    }
}

// Drawing at ratio 2 must be the ratio 1 drawing in finer detail, not a different layout.
TEST(Artwork, TwiceTheRatioIsTheSameDrawingInFinerPixels) {
    for (const Listed& entry : kImageList) {
        const QImage one = pictureImage(entry.key, 1.0);
        const QImage two = pictureImage(entry.key, 2.0);
        ASSERT_EQ(two.size(), one.size() * 2) << entry.key;
        // Average each 2 x 2 block of the fine image down to one pixel.
        QImage reduced(one.size(), QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < one.height(); ++y) {
            for (int x = 0; x < one.width(); ++x) {
                int sum[4] = {0, 0, 0, 0};
                for (int dy = 0; dy < 2; ++dy) {
                    for (int dx = 0; dx < 2; ++dx) {
                        const QRgb c = two.pixel(2 * x + dx, 2 * y + dy);
                        sum[0] += qRed(c);
                        sum[1] += qGreen(c);
                        sum[2] += qBlue(c);
                        sum[3] += qAlpha(c);
                    }
                }
                // Integer division truncates each average, which contributes a little to the
                // allowed error.
                reduced.setPixel(x, y, qRgba(sum[0] / 4, sum[1] / 4, sum[2] / 4, sum[3] / 4));
            }
        }
        // A mean per-channel difference under 6 counts as the same drawing.
        EXPECT_LT(meanDifference(one, reduced, one.rect()), 6.0) << entry.key;
    }
}

// Each hover face differs from its rest face only in a brighter frame.
TEST(Artwork, HoverFacesKeepTheirContentUnderABrighterFrame) {
    for (const char* key :
         {"exit", "help", "start-again", "toss-again", "show-result", "start-tossing-coin", "ok"}) {
        const QString hover = QString::fromLatin1(key) + QStringLiteral("-hyper");
        ASSERT_EQ(artwork::pictureSize(hover), artwork::pictureSize(QString::fromLatin1(key)));
        for (qreal dpr : {1.0, 2.0}) {
            const QImage rest = pictureImage(key, dpr);
            const QImage lit = imageOf(artwork::picture(hover, dpr));
            // The frame is 4 logical pixels wide: 4 device pixels at ratio 1, 8 at ratio 2.
            const int frame = int(std::lround(4 * dpr));
            // Skips the frame plus one pixel on each side. For "exit" at ratio 1 (53 by 62), this
            // leaves a 43 by 52 area.
            const QRect inside = rest.rect().adjusted(frame + 1, frame + 1, -frame - 1, -frame - 1);
            EXPECT_LT(meanDifference(rest, lit, inside), 1.0) << key << " @" << dpr;
            // The ring from 1 to frame - 1 pixels in from the edge must be more than 25 grey
            // levels brighter on the hover face.
            EXPECT_GT(ringLuminance(lit, 1, frame), ringLuminance(rest, 1, frame) + 25.0)
                << key << " @" << dpr;
        }
    }
}

TEST(Artwork, WordsStayClearOfTheFrame) {
    for (const char* key :
         {"exit", "help", "start-again", "toss-again", "show-result", "start-tossing-coin", "ok"}) {
        for (qreal dpr : kRatios) {
            const QImage image = pictureImage(key, dpr);
            // The clearance is ceil(4 * dpr): 4, 6 and 8 device pixels at the three ratios.
            const int clear = int(std::ceil(4 * dpr));
            int ivoryInside = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    if (!isIvory(image.pixel(x, y))) {
                        continue;
                    }
                    const int d = std::min({x, y, image.width() - 1 - x, image.height() - 1 - y});
                    EXPECT_GE(d, clear) << key << " @" << dpr << " at " << x << "," << y;
                    ++ivoryInside;
                }
            }
            // More than 20 * dpr squared ivory pixels (20, 45 and 80) proves the words are drawn
            // at all.
            EXPECT_GT(ivoryInside, int(20 * dpr * dpr)) << key << " @" << dpr;
        }
    }
}

// One face is the other turned over: the taiji at the centre, reflected through its centre,
// matches light for light; unreflected it matches almost nowhere.
TEST(Artwork, CoinFacesAreOneTaijiInTwoOrientations) {
    for (const auto& [one, other] :
         {std::pair{"coin", "coin-2"}, std::pair{"coin-set", "coin-set-2"}}) {
        for (qreal dpr : {1.0, 2.0}) {
            const QImage a = pictureImage(one, dpr);
            const QImage b = pictureImage(other, dpr);
            ASSERT_EQ(a.size(), b.size());
            const QSize logical = artwork::pictureSize(QString::fromLatin1(one));
            // The disc's radius leaves 3 pixels of the shorter side over. For a coin 75 by 71, r =
            // 34.
            const double r = (std::min(logical.width(), logical.height()) - 3.0) / 2.0;
            // The disc's centre is half the width across and 0.5 + r down. For the coin at ratio
            // 1, that is (37.5, 34.5).
            const QPointF c(logical.width() / 2.0 * dpr, (0.5 + r) * dpr);
            // Only a disc of 42% of the radius around the centre is sampled (about 14.3 pixels for
            // the coin at ratio 1), so the rim is left out.
            const double reach = 0.42 * r * dpr;
            int samples = 0, reflected = 0, straight = 0;
            for (int y = int(c.y() - reach); y <= int(c.y() + reach); ++y) {
                for (int x = int(c.x() - reach); x <= int(c.x() + reach); ++x) {
                    const double dx = x + 0.5 - c.x(), dy = y + 0.5 - c.y();
                    if (dx * dx + dy * dy > reach * reach) {
                        continue;
                    }
                    // Point reflection through the centre: the pixel whose centre lies at the
                    // opposite offset from c.
                    const int mx = int(std::floor(c.x() - dx));
                    const int my = int(std::floor(c.y() - dy));
                    const bool lightA = qGray(a.pixel(x, y)) > 128;
                    ++samples;
                    // Light and dark are compared rather than exact colours, with the threshold at
                    // grey 128.
                    reflected += lightA == (qGray(b.pixel(mx, my)) > 128);
                    straight += lightA == (qGray(b.pixel(x, y)) > 128);
                }
            }
            ASSERT_GT(samples, 100);
            // Over 95% must agree when reflected and under 15% when laid straight on top. This
            // tells a half-turn apart from identical faces.
            EXPECT_GT(reflected, samples * 95 / 100) << one << " @" << dpr;
            EXPECT_LT(straight, samples * 15 / 100) << one << " @" << dpr;
        }
    }
}

TEST(Artwork, BackgroundPaintsTheAddressOnlyInsideItsHotSpot) {
    // The allowed area in logical pixels.
    const QRectF hotSpot(QPointF(424, 504), QPointF(553, 521));
    for (qreal dpr : kRatios) {
        // Painted with no address, as the baseline that the address is compared against.
        const QImage bare = imageOf(artwork::background(QString(), dpr));
        for (const char* address :
             {"https://yarrowmind.example.org", "http://yarrowmind.example.org/",
              "https://consultations.of.the.yarrowmind.example.org/oracle/daily/readings"}) {
            const QPixmap pixmap = artwork::background(QString::fromLatin1(address), dpr);
            EXPECT_EQ(pixmap.size(), QSize(564, 531) * dpr);
            EXPECT_DOUBLE_EQ(pixmap.devicePixelRatio(), dpr);
            const QImage with = imageOf(pixmap);
            ASSERT_EQ(bare.size(), with.size());
            // Grows to the bounding box of every pixel that differs from the baseline.
            QRect changed;
            for (int y = 0; y < with.height(); ++y) {
                for (int x = 0; x < with.width(); ++x) {
                    if (bare.pixel(x, y) != with.pixel(x, y)) {
                        changed |= QRect(x, y, 1, 1);
                    }
                }
            }
            // Adds one to the bottom-right corner because QRect's corner is inclusive, then
            // divides by the ratio to get logical coordinates.
            const QRectF logical(QPointF(changed.topLeft()) / dpr,
                                 QPointF(changed.bottomRight() + QPoint(1, 1)) / dpr);
            EXPECT_TRUE(hotSpot.contains(logical)) << address << " @" << dpr;
            // Legible: letters of a readable height across much of the box.
            EXPECT_GE(logical.height(), 8.0) << address << " @" << dpr;
            EXPECT_GE(logical.width(), 60.0) << address << " @" << dpr;
        }
    }
}

TEST(Artwork, BackgroundCarriesItsTitleAndLeavesTheButtonsPlaceQuiet) {
    for (qreal dpr : {1.0, 2.0}) {
        const QImage image = imageOf(artwork::background(QStringLiteral("https://a.example"), dpr));
        auto luminanceRange = [&](const QRect& logical) {
            int low = 255, high = 0;
            // The area is given in logical pixels and scaled to device pixels.
            const QRect area(logical.topLeft() * dpr, logical.size() * dpr);
            for (int y = area.top(); y <= area.bottom(); ++y) {
                for (int x = area.left(); x <= area.right(); ++x) {
                    const int l = qGray(image.pixel(x, y));
                    low = std::min(low, l);
                    high = std::max(high, l);
                }
            }
            return std::pair{low, high};
        };
        const auto [titleLow, titleHigh] = luminanceRange(QRect(0, 0, 444, 78));
        // Strong light-to-dark contrast in the title area shows that something is drawn there.
        EXPECT_GT(titleHigh - titleLow, 120) << dpr;
        // The area right of the title must vary by fewer than 40 grey levels, so buttons placed
        // there sit on an even ground.
        const auto [quietLow, quietHigh] = luminanceRange(QRect(444, 0, 106, 62));
        EXPECT_LT(quietHigh - quietLow, 40) << dpr;
    }
}

TEST(Artwork, WindowIconIsATaijiOnGreenAtEachSize) {
    const QIcon icon = artwork::windowIcon();
    ASSERT_FALSE(icon.isNull());
    const QList<QSize> sizes = icon.availableSizes();
    // Each listed size must be provided by the icon itself, not only scaled from another.
    for (int side : {16, 32, 48, 64}) {
        EXPECT_TRUE(sizes.contains(QSize(side, side))) << side;
        const QImage image = imageOf(icon.pixmap(QSize(side, side)));
        ASSERT_EQ(image.size(), QSize(side, side));
        int light = 0, dark = 0, green = 0;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const QRgb c = image.pixel(x, y);
                const bool nearCentre =
                    std::hypot(x + 0.5 - side / 2.0, y + 0.5 - side / 2.0) < side * 0.3;
                if (nearCentre) {
                    light += qGray(c) > 190;
                    dark += qGray(c) < 60;
                } else if (qAlpha(c) == 255) {
                    // Green counts where it exceeds both red and blue by more than 12.
                    green += qGreen(c) > qRed(c) + 12 && qGreen(c) > qBlue(c) + 12;
                }
            }
        }
        // At side 32, this needs over 51 light and 51 dark pixels in the centre and over 102 green
        // pixels outside it.
        EXPECT_GT(light, side * side / 20) << side;
        EXPECT_GT(dark, side * side / 20) << side;
        EXPECT_GT(green, side * side / 10) << side;
    }
}

TEST(Artwork, HandCursorPointsWithItsFingertip) {
    for (qreal dpr : {1.0, 2.0}) {
        const QCursor cursor = artwork::handCursor(dpr);
        const QPixmap pixmap = cursor.pixmap();
        ASSERT_EQ(pixmap.size(), QSize(32, 32) * dpr);
        EXPECT_DOUBLE_EQ(pixmap.devicePixelRatio(), dpr);
        // The hot spot is in logical pixels, so it is scaled by dpr to index the image.
        const QPoint tip = cursor.hotSpot();
        ASSERT_TRUE(QRect(0, 0, 32, 32).contains(tip));
        const QImage image = imageOf(pixmap);
        // The hot spot is on the hand, at the top of its highest point.
        EXPECT_GT(qAlpha(image.pixel(int(tip.x() * dpr), int(tip.y() * dpr))), 128) << dpr;
        int top = -1, white = 0, outline = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb c = image.pixel(x, y);
                // top becomes the first row holding a mostly opaque pixel, the hand's highest
                // point.
                if (qAlpha(c) > 128) {
                    if (top < 0) {
                        top = y;
                    }
                    if (y == top) {
                        // Every opaque pixel in that top row lies within 3 logical pixels of the
                        // hot spot horizontally.
                        EXPECT_LE(std::abs(x / dpr - tip.x()), 3.0) << dpr << " at " << x;
                    }
                }
                white += qAlpha(c) == 255 && qGray(c) > 240;
                outline += qAlpha(c) > 200 && qGray(c) < 60;
            }
        }
        EXPECT_LE(std::abs(top / dpr - tip.y()), 1.0) << dpr;
        // A white fill and a dark outline scale with area: over 150 and 60 pixels at ratio 1, and
        // four times that at ratio 2.
        EXPECT_GT(white, int(150 * dpr * dpr)) << dpr;
        EXPECT_GT(outline, int(60 * dpr * dpr)) << dpr;
    }
}

} // namespace

// The backdrop is painted on two threads; it must come out the same every time.
TEST(Artwork, BackgroundIsTheSameOnEveryCall) {
    // Three further calls at each ratio must match the first pixel for pixel.
    for (qreal dpr : kRatios) {
        const QImage first = imageOf(artwork::background(QStringLiteral("https://a.example"), dpr));
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(imageOf(artwork::background(QStringLiteral("https://a.example"), dpr)), first)
                << dpr;
        }
    }
}
