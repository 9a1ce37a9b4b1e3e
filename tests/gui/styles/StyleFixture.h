/*
 * Builds small style files in memory and gives tests a style that can load them. A test alters the
 * XML tree of a StyleFile, which starts out with the bare requirements, and adds fonts or pictures
 * whose bytes gather in one block beside the tree. Load packs both into a resource package,
 * attaches it to the style and has the definition read, so a later change to the file takes effect
 * only with the next Load. The painting helpers then draw with that style into a bitmap whose
 * pixels can be searched by colour.
 */
#pragma once

#include <string>

#include "base/text/YResourcePackage.h"
#include "gui/graphics/YDrawerToYBitmap.h"
#include "gui/styles/YTexturedStyle.h"
#include "support/common/Bytes.h"
#include "support/common/Locations.h"
#include "support/common/Throws.h"
#include "support/common/XmlText.h"
#include "support/gui/GuiTest.h"
#include "support/gui/Pictures.h"

namespace ondrima {

/// Takes single quotes for double ones, which the parser does not.
inline YXmlItem Xml(std::string text) {
    // Every single quote is replaced, so no value or text given here can contain an apostrophe.
    std::ranges::replace(text, '\'', '"');
    return ParseXmlText(text);
}

inline YColor Hex(const char* text) {
    return ParseColorHex(text);
}

/// A state's element that paints exactly that colour.
inline std::string Flat(const std::string& state, const std::string& color, const std::string& attributes = {}) {
    return "<" + state + " op='Copy' Gradient='0' color='" + color + "' " + attributes + "/>";
}

/// A texture of one colour in all states.
inline std::string Part(const std::string& name, const std::string& color, const std::string& attributes = {}) {
    // The attributes land on the part's own element, not on its state: width='40' is then the
    // width of the part.
    return "<" + name + " " + attributes + ">" + Flat("normal", color) + "</" + name + ">";
}

/// A style file that has only what is required, and paints nothing. Tests put in what they look at.
class StyleFile {
public:
    StyleFile()
        : root(Xml("<style iconcolor='0'><defaultcontrolsizes/><minimalcontrolsizes/><fonts/>"
                   "<colors text='000000' shape='404040' highlight='0000FF' light='FFFFFF' dark='202020' "
                   "red='FF0000' green='00FF00' blue='0000FF'/>"
                   "<controlcheckbox iconon='on' iconoff='off' icongrayed='grayed'/><treecontrol/></style>")) {
        const auto addParts = [&](std::initializer_list<const char*> kinds, std::initializer_list<const char*> parts) {
            // Each part gets an empty normal state, which is enough for it to load.
            for (const char* kind : kinds)
                for (const char* part : parts) root.ObtainSubItem(kind).AddSubItem(part).AddSubItem(u"normal");
        };
        const auto frames = {"window", "panel", "control", "edit", "menu"};
        const auto captions = {"smallcaption", "normalcaption", "largecaption"};
        addParts(frames, {"image"});
        addParts(frames, captions);
        for (const char* frame : frames)
            for (const char* caption : captions) At({frame, caption}).SetAttributeInt(u"captionheight", 20);
        addParts({"button", "captionbutton"}, {"image"});
        addParts({"checkbox"}, {"image", "on", "off", "grayed"});
        addParts({"tracker", "progressbar"}, {"image", "selector"});
        addParts({"hscrollbar", "vscrollbar"}, {"image", "locator"});
        for (const char* bar : {"hscrollbar", "vscrollbar"}) At({bar}).SetAttributeInt(u"arrowsize", 10);
        addParts({"tabset", "menubar"}, {"image", "item", "selecteditem"});
        addParts({"listcontrol", "menu"}, {"selector", "selecteditem"});
        addParts({"splitter"}, {"vimage", "himage"});

        // All seven fonts share this one resource through its id.
        AddResource(u"font", ReadWholeFile(YString::FromUTF8(TestFontFolder() + "/OpenSans-Regular.ttf")));
        for (const char* font : {"normal", "bold", "italic", "small", "large1", "large2", "large3"})
            At({"fonts", font}).SetAttribute(u"id", u"font");
        // Loading fails if a cursor such as cursorhollow has no entry, so each enum value gets
        // one.
        for (int cursor = 0; cursor < kStdCursorCount; ++cursor)
            AddPicture(YString(u"cursor") + GetEnumName(static_cast<YStdCursor>(cursor)), {2, 2}, kOpaqueBlack);
    }

    using Path = std::initializer_list<const char*>;

    /// The element at that path below the root, made if need be.
    YXmlItem& At(Path path) {
        // Missing elements are made on the way, so a misspelt name adds an element instead of
        // failing. An empty path gives the root.
        YXmlItem* element = &root;
        for (const char* name : path) element = &element->ObtainSubItem(name);
        return *element;
    }
    /// Adds to the attributes of that element.
    StyleFile& Set(Path path, const std::string& attributes) {
        const YXmlItem given = Xml("<given " + attributes + "/>");
        // Attributes of the same name are overwritten and the others kept, so a test can change
        // one value and load again.
        for (const YAttribute& attribute : given.Attributes()) At(path).SetAttribute(attribute.name, attribute.value);
        return *this;
    }
    /// Replaces the child of that element which has the same name.
    StyleFile& Put(Path path, const std::string& element) {
        const YXmlItem given = Xml(element);
        At(path).ObtainSubItem(given.GetName()) = given;
        return *this;
    }
    // The path must not be empty, as the root has no parent to remove it from.
    void Remove(Path path) { At(path).GetParent()->RemoveSubItem(At(path)); }

    YXmlItem& AddResource(const YString& id, std::string_view bytes) {
        YXmlItem& entry = At({"resources"}).AddSubItem(u"resource");
        entry.SetAttribute(u"id", id);
        // Taken before the bytes are appended, so it is where this resource starts in data: after
        // a first one of 100 bytes, the next gets offset 100.
        entry.SetAttributeInt64(u"offset", std::ssize(data));
        entry.SetAttributeInt64(u"size", std::ssize(bytes));
        data.insert(data.end(), bytes.begin(), bytes.end());
        return entry;
    }
    void AddPicture(const YString& id, YSize size, YColor color) {
        // An uncompressed true colour TGA: a header of 18 bytes, then the pixels. Width and height
        // fill only the low bytes at 12 and 14, so a side can be 255 at most.
        std::string tga(18, 0);
        tga[2] = 2;
        tga[12] = static_cast<char>(size.width);
        tga[14] = static_cast<char>(size.height);
        tga[16] = 32;
        tga[17] = 8;
        // The colour's four bytes are copied as they lie in memory, which has to match TGA's order
        // of blue, green, red, alpha.
        for (int pixel = 0; pixel < size.width * size.height; ++pixel) tga.append(reinterpret_cast<char*>(&color), 4);
        AddResource(id, tga);
    }
    // The resource must have been added before, since the result of the search is dereferenced at
    // once.
    YXmlItem& EntryOf(const YString& id) { return *At({"resources"}).FindSubItemByAttribute(u"resource", u"id", id); }

    std::string Bytes() const {
        YResourcePackage package;
        package.Attach(root, data);
        YMemoryStream stream;
        package.Save(stream);
        return std::string(stream.Chars());
    }
    void AttachTo(YStyle& style) const {
        BytesStream stream(Bytes());
        style.AttachResources(stream);
    }

    YXmlItem root;

private:
    // Grows only at its end, because the entries in the tree hold offsets into it.
    std::vector<std::uint8_t> data;
};

/// The style starts as the real skin. Load makes it `file`.
class StyleTest : public GuiTestWith<YTexturedStyle> {
protected:
    static constexpr YDrawState kEnabled{.enabled = true};

    void Load() {
        // The package has to be attached first, as the definition is read from it.
        file.AttachTo(style);
        style.LoadDefinition(registry);
    }

    /// What `draw` paints on a transparent bitmap, whose pixels are the same in both builds.
    template <class Draw>
    YBitmap Paint(YSize size, Draw draw, YDrawState state = kEnabled) {
        YBitmap picture(size);
        YDrawerUsingStyle drawer(picture, style, state);
        draw(static_cast<YDrawer&>(drawer));
        return picture;
    }
    YBitmap Paint(YControl& control, YSize size) {
        // DrawControl is given no size, so the control has to carry it beforehand.
        control.StoreSize(size);
        return Paint(size, [&](YDrawer& drawer) { style.DrawControl(control, drawer); });
    }

    /// The smallest rectangle around the pixels of that colour.
    static YRect BoundsOf(const YBitmap& picture, const char* color) {
        // Rectangles include their right and bottom edges, so {x, y, x, y} is one pixel. Alpha is
        // set to 255 before comparing, so a translucent pixel counts by its colour alone.
        YRect bounds;
        for (int y = 0; y < picture.GetHeight(); ++y)
            for (int x = 0; x < picture.GetWidth(); ++x)
                if (picture.ColorAt(x, y).WithAlpha(255) == Hex(color)) bounds = bounds.Union({x, y, x, y});
        return bounds;
    }

    StyleFile file;
};

}  // namespace ondrima
