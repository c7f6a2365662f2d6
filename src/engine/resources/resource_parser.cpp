#include "engine/resources/resource_parser.h"

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EngineRef.h"
#include "engine/resources/ResDesc.h"
#include "engine/core/hge.h"
#include "engine/resources/hgeResourceManager.h"
#include "engine/resources/resource_lexer.h"

namespace {

// ------------------------------------------------------------ recovery --

// Skips to the next statement keyword (or the end), testing the current
// token first, and leaves that token to be read again.
void SkipToStatement(ScriptLexer& lx)
{
    while (!IsResourceToken(lx.TokenKind()) && lx.TokenKind() != TOK_END)
        lx.GetToken();
    lx.PutBack();
}

// Reads the next parameter keyword of a block into the current token;
// false when the block ends, normally at "}" or cut short by the next
// statement or the end of the text.
bool NextParameter(ScriptLexer& lx)
{
    lx.GetToken();
    const int kind = lx.TokenKind();
    if (kind == TOK_CLOSEBLOCK)
        return false;
    if (IsResourceToken(kind) || kind == TOK_END) {
        lx.PutBack();
        lx.PostError("'}' missed, ", " encountered.");
        return false;
    }
    return true;
}

// A block's answer to a token it does not accept as a parameter: report it
// and skip to something that can go on the block (or end it).
void UnsupportedParameter(ScriptLexer& lx)
{
    lx.PutBack();
    lx.GetToken();
    int kind = lx.TokenKind();
    if (kind == TOK_CLOSEBLOCK || IsResourceToken(kind) || kind == TOK_END) {
        lx.PutBack();
        return;
    }
    lx.PostError("Unsupported resource parameter ", ".");
    do {
        lx.GetToken();
        kind = lx.TokenKind();
    } while (!IsParameterToken(kind) && !IsResourceToken(kind) && kind != TOK_CLOSEBLOCK && kind != TOK_END);
    lx.PutBack();
}

// ------------------------------------------------------------- values --

// A value follows one separator token, which nobody checks: "rect : 1 : 2"
// reads like "rect = 1, 2".
void ReadValue(ScriptLexer& lx)
{
    lx.GetToken();
    lx.GetToken();
}

std::string ReadString(ScriptLexer& lx)
{
    ReadValue(lx);
    return lx.TokenText();
}

int ReadInt(ScriptLexer& lx)
{
    ReadValue(lx);
    return lx.TokenAsInt();
}

float ReadFloat(ScriptLexer& lx)
{
    ReadValue(lx);
    return lx.TokenAsFloat();
}

bool ReadBool(ScriptLexer& lx)
{
    ReadValue(lx);
    return lx.TokenAsBool();
}

uint32_t ReadHex(ScriptLexer& lx)
{
    ReadValue(lx);
    return lx.TokenAsHex();
}

// A flag list: "= A, B, C". Each value sets or clears one bit of `value`,
// so the last mention of a bit wins.
template <class Apply>
int ReadFlags(ScriptLexer& lx, int value, Apply apply)
{
    for (;;) {
        lx.GetToken();
        if (lx.TokenKind() != TOK_EQUALS && lx.TokenKind() != TOK_COMMA) {
            lx.PutBack();
            return value;
        }
        lx.GetToken();
        if (!apply(lx.TokenKind(), value))
            lx.PostError("Unsupported value ", ".");
    }
}

int ReadBlendMode(ScriptLexer& lx, int value)
{
    return ReadFlags(lx, value, [](int kind, int& v) {
        switch (kind) {
        case TOK_VAL_COLORMUL: v &= ~BLEND_COLORADD; return true;
        case TOK_VAL_COLORADD: v |= BLEND_COLORADD; return true;
        case TOK_VAL_ALPHABLEND: v |= BLEND_ALPHABLEND; return true;
        case TOK_VAL_ALPHAADD: v &= ~BLEND_ALPHABLEND; return true;
        case TOK_VAL_ZWRITE: v |= BLEND_ZWRITE; return true;
        case TOK_VAL_NOZWRITE: v &= ~BLEND_ZWRITE; return true;
        default: return false;
        }
    });
}

int ReadAnimMode(ScriptLexer& lx, int value)
{
    // Bits: 1 reverse, 2 ping-pong, 4 loop.
    return ReadFlags(lx, value, [](int kind, int& v) {
        switch (kind) {
        case TOK_VAL_FORWARD: v &= ~1; return true;
        case TOK_VAL_REVERSE: v |= 1; return true;
        case TOK_VAL_PINGPONG: v |= 2; return true;
        case TOK_VAL_NOPINGPONG: v &= ~2; return true;
        case TOK_VAL_LOOP: v |= 4; return true;
        case TOK_VAL_NOLOOP: v &= ~4; return true;
        default: return false;
        }
    });
}

// Every backslash to "/", lower case, trailing "/" removed; the key of a
// sprite folder's image is built the same way.
std::string NormalisePath(const std::string& path)
{
    std::string out = path;
    for (char& c : out) {
        if (c == '\\')
            c = '/';
        else if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    while (!out.empty() && out.back() == '/')
        out.pop_back();
    return out;
}

// ------------------------------------------------------------ readers --

template <class Entry>
std::unique_ptr<Entry> StartEntry(const std::string& name, ResDesc* base)
{
    auto entry = std::make_unique<Entry>();
    if (base) {
        const auto& from = static_cast<const Entry&>(*base);
        entry->resgroup = from.resgroup;
        if constexpr (requires { entry->filename; })
            entry->filename = from.filename;
    }
    entry->name = name;
    return entry;
}

// Resource, Sound, Stream and StringTable: a file and a group.
template <class Entry>
void ReadFileBlock(hgeResourceManager* rm, ScriptLexer& lx, int kind, const std::string& name, ResDesc* base)
{
    auto entry = StartEntry<Entry>(name, base);
    while (NextParameter(lx)) {
        switch (lx.TokenKind()) {
        case TOK_PAR_RESGROUP: entry->resgroup = ReadInt(lx); break;
        case TOK_PAR_FILENAME: entry->filename = ReadString(lx); break;
        default: UnsupportedParameter(lx); break;
        }
    }
    rm->AddRes(kind, std::move(entry));
}

void ReadTexture(hgeResourceManager* rm, ScriptLexer& lx, const std::string& name, ResDesc* base)
{
    const int line = lx.Line() - 1;
    auto entry = StartEntry<RTexture>(name, base);
    if (base)
        entry->mipmap = static_cast<RTexture*>(base)->mipmap;
    while (NextParameter(lx)) {
        switch (lx.TokenKind()) {
        case TOK_PAR_RESGROUP: entry->resgroup = ReadInt(lx); break;
        case TOK_PAR_FILENAME: entry->filename = ReadString(lx); break;
        case TOK_PAR_MIPMAP: entry->mipmap = ReadBool(lx); break;
        default: UnsupportedParameter(lx); break;
        }
    }
    if (lx.LogEnabled()) {
        auto* old = static_cast<RTexture*>(rm->FindRes(RES_TEXTURE, name.c_str()));
        if (old && old->filename != entry->filename)
            lx.Engine()->System_Log("TEX_OVERWRITE: %s, line %d: %s\n   old path: %s\n   new path: %s",
                                    lx.ScriptName().c_str(), line, name.c_str(), old->filename.c_str(),
                                    entry->filename.c_str());
    }
    rm->AddRes(RES_TEXTURE, std::move(entry));
}

void ReadMusic(hgeResourceManager* rm, ScriptLexer& lx, const std::string& name, ResDesc* base)
{
    auto entry = StartEntry<RMusic>(name, base);
    if (base)
        entry->amplify = static_cast<RMusic*>(base)->amplify;
    while (NextParameter(lx)) {
        switch (lx.TokenKind()) {
        case TOK_PAR_RESGROUP: entry->resgroup = ReadInt(lx); break;
        case TOK_PAR_FILENAME: entry->filename = ReadString(lx); break;
        case TOK_PAR_AMPLIFY: entry->amplify = ReadInt(lx); break;
        default: UnsupportedParameter(lx); break;
        }
    }
    rm->AddRes(RES_MUSIC, std::move(entry));
}

void ReadTarget(hgeResourceManager* rm, ScriptLexer& lx, const std::string& name, ResDesc* base)
{
    auto entry = StartEntry<RTarget>(name, base);
    if (base) {
        const auto* from = static_cast<RTarget*>(base);
        entry->width = from->width;
        entry->height = from->height;
        entry->zbuffer = from->zbuffer;
    }
    while (NextParameter(lx)) {
        switch (lx.TokenKind()) {
        case TOK_PAR_RESGROUP: entry->resgroup = ReadInt(lx); break;
        case TOK_PAR_SIZE:
            entry->width = ReadInt(lx);
            entry->height = ReadInt(lx);
            break;
        case TOK_PAR_ZBUFFER: entry->zbuffer = ReadBool(lx); break;
        default: UnsupportedParameter(lx); break;
        }
    }
    rm->AddRes(RES_TARGET, std::move(entry));
}

// The parameters sprites and animations share; false for any other token.
bool ReadSpriteParameter(ScriptLexer& lx, RSprite& entry)
{
    switch (lx.TokenKind()) {
    case TOK_PAR_RESGROUP: entry.resgroup = ReadInt(lx); return true;
    case TOK_PAR_TEXTURE: entry.texname = ReadString(lx); return true;
    case TOK_PAR_RECT:
        entry.tx = ReadFloat(lx);
        entry.ty = ReadFloat(lx);
        entry.w = ReadFloat(lx);
        entry.h = ReadFloat(lx);
        return true;
    case TOK_PAR_HOTSPOT:
        entry.hotx = ReadFloat(lx);
        entry.hoty = ReadFloat(lx);
        return true;
    case TOK_PAR_BLENDMODE: entry.blend = ReadBlendMode(lx, entry.blend); return true;
    case TOK_PAR_COLOR: entry.color = ReadHex(lx); return true;
    case TOK_PAR_ZORDER: entry.z = ReadFloat(lx); return true;
    case TOK_PAR_FLIP:
        entry.bXFlip = ReadBool(lx);
        entry.bYFlip = ReadBool(lx);
        return true;
    default: return false;
    }
}

void ReadSprite(hgeResourceManager* rm, ScriptLexer& lx, const std::string& name, ResDesc* base)
{
    const int line = lx.Line() - 1;
    auto entry = std::make_unique<RSprite>();
    if (base)
        entry->CopyDescription(*static_cast<RSprite*>(base));
    entry->name = name;
    while (NextParameter(lx)) {
        if (!ReadSpriteParameter(lx, *entry))
            UnsupportedParameter(lx);
    }
    if (lx.LogEnabled()) {
        auto* old = static_cast<RSprite*>(rm->FindRes(RES_SPRITE, name.c_str()));
        if (old && old->texname != entry->texname) {
            auto* oldTex = static_cast<RTexture*>(rm->FindRes(RES_TEXTURE, old->texname.c_str()));
            auto* newTex = static_cast<RTexture*>(rm->FindRes(RES_TEXTURE, entry->texname.c_str()));
            if (oldTex && newTex && oldTex->filename != newTex->filename)
                lx.Engine()->System_Log("SPT_OVERWRITE: %s, line %d: %s\n   old path: %s\n   new path: %s",
                                        lx.ScriptName().c_str(), line, name.c_str(), oldTex->filename.c_str(),
                                        newTex->filename.c_str());
        }
    }
    rm->AddRes(RES_SPRITE, std::move(entry));
}

void ReadAnimation(hgeResourceManager* rm, ScriptLexer& lx, const std::string& name, ResDesc* base)
{
    auto entry = std::make_unique<RAnimation>();
    if (base)
        entry->CopyDescription(*static_cast<RAnimation*>(base));
    entry->name = name;
    while (NextParameter(lx)) {
        if (ReadSpriteParameter(lx, *entry))
            continue;
        switch (lx.TokenKind()) {
        case TOK_PAR_FRAMES: entry->frames = ReadInt(lx); break;
        case TOK_PAR_FPS: entry->fps = ReadFloat(lx); break;
        case TOK_PAR_MODE: entry->mode = ReadAnimMode(lx, entry->mode); break;
        case TOK_PAR_MINLIMIT: entry->delayMin = ReadFloat(lx); break;
        case TOK_PAR_MAXLIMIT: entry->delayMax = ReadFloat(lx); break;
        default: UnsupportedParameter(lx); break;
        }
    }
    rm->AddRes(RES_ANIMATION, std::move(entry));
}

void ReadFont(hgeResourceManager* rm, ScriptLexer& lx, const std::string& name, ResDesc* base)
{
    auto entry = StartEntry<RFont>(name, base);
    if (base) {
        const auto* from = static_cast<RFont*>(base);
        entry->mipmap = from->mipmap;
        entry->blend = from->blend;
        entry->color = from->color;
        entry->z = from->z;
        entry->scale = from->scale;
        entry->proportion = from->proportion;
        entry->tracking = from->tracking;
        entry->spacing = from->spacing;
        entry->rotation = from->rotation;
    }
    while (NextParameter(lx)) {
        switch (lx.TokenKind()) {
        case TOK_PAR_RESGROUP: entry->resgroup = ReadInt(lx); break;
        case TOK_PAR_FILENAME: entry->filename = ReadString(lx); break;
        case TOK_PAR_MIPMAP: entry->mipmap = ReadBool(lx); break;
        case TOK_PAR_BLENDMODE: entry->blend = ReadBlendMode(lx, entry->blend); break;
        case TOK_PAR_COLOR: entry->color = ReadHex(lx); break;
        case TOK_PAR_ZORDER: entry->z = ReadFloat(lx); break;
        case TOK_PAR_SCALE: entry->scale = ReadFloat(lx); break;
        case TOK_PAR_PROPORTION: entry->proportion = ReadFloat(lx); break;
        case TOK_PAR_ROTATION: entry->rotation = ReadFloat(lx); break;
        case TOK_PAR_TRACKING: entry->tracking = ReadFloat(lx); break;
        case TOK_PAR_SPACING: entry->spacing = ReadFloat(lx); break;
        default: UnsupportedParameter(lx); break;
        }
    }
    rm->AddRes(RES_FONT, std::move(entry));
}

void ReadParticle(hgeResourceManager* rm, ScriptLexer& lx, const std::string& name, ResDesc* base)
{
    auto entry = StartEntry<RParticle>(name, base);
    if (base)
        entry->spritename = static_cast<RParticle*>(base)->spritename;
    while (NextParameter(lx)) {
        switch (lx.TokenKind()) {
        case TOK_PAR_RESGROUP: entry->resgroup = ReadInt(lx); break;
        case TOK_PAR_FILENAME: entry->filename = ReadString(lx); break;
        case TOK_PAR_SPRITE: entry->spritename = ReadString(lx); break;
        default: UnsupportedParameter(lx); break;
        }
    }
    rm->AddRes(RES_PARTICLE, std::move(entry));
}

void ReadDistortion(hgeResourceManager* rm, ScriptLexer& lx, const std::string& name, ResDesc* base)
{
    auto entry = StartEntry<RDistort>(name, base);
    if (base) {
        const auto* from = static_cast<RDistort*>(base);
        entry->texname = from->texname;
        entry->tx = from->tx;
        entry->ty = from->ty;
        entry->w = from->w;
        entry->h = from->h;
        entry->cols = from->cols;
        entry->rows = from->rows;
        entry->blend = from->blend;
        entry->color = from->color;
        entry->z = from->z;
    }
    while (NextParameter(lx)) {
        switch (lx.TokenKind()) {
        case TOK_PAR_RESGROUP: entry->resgroup = ReadInt(lx); break;
        case TOK_PAR_TEXTURE: entry->texname = ReadString(lx); break;
        case TOK_PAR_RECT:
            entry->tx = ReadFloat(lx);
            entry->ty = ReadFloat(lx);
            entry->w = ReadFloat(lx);
            entry->h = ReadFloat(lx);
            break;
        case TOK_PAR_MESH:
            entry->cols = ReadInt(lx);
            entry->rows = ReadInt(lx);
            break;
        case TOK_PAR_BLENDMODE: entry->blend = ReadBlendMode(lx, entry->blend); break;
        case TOK_PAR_COLOR: entry->color = ReadHex(lx); break;
        case TOK_PAR_ZORDER: entry->z = ReadFloat(lx); break;
        default: UnsupportedParameter(lx); break;
        }
    }
    rm->AddRes(RES_DISTORT, std::move(entry));
}

bool HasImageExtension(const std::string& file)
{
    if (file.size() < 4)
        return false;
    const std::string_view tail(file.data() + file.size() - 4, 4);
    return tail == ".png" || tail == ".jpg";
}

// A sprite folder: a texture and a whole-texture sprite for every image
// under the listed folders, named after the image's path below its folder.
void ReadSpriteFolder(hgeResourceManager* rm, ScriptLexer& lx, const std::string& name, ResDesc* base)
{
    // Without a way to list folders the block is left unread.
    const hgeEnumCallback enumerate = lx.Engine()->System_GetStateFuncEnum(HGE_ENUMFUNC);
    if (!enumerate)
        return;

    auto folder = std::make_unique<RSpriteFolder>();
    if (base)
        folder->paths = static_cast<RSpriteFolder*>(base)->paths;
    folder->name = name;
    while (NextParameter(lx)) {
        if (lx.TokenKind() == TOK_PAR_PATH)
            folder->paths.push_back(NormalisePath(ReadString(lx)) + "/");
        else
            UnsupportedParameter(lx);
    }

    for (const std::string& path : folder->paths) {
        std::vector<std::string> files;
        files.reserve(100);
        enumerate(path.c_str(), &files);
        for (const std::string& file : files) {
            if (!HasImageExtension(file))
                continue;
            std::string key = NormalisePath(file);
            for (size_t at = key.find(path); at != std::string::npos; at = key.find(path))
                key.erase(at, path.size());
            const size_t dot = key.rfind('.');
            if (dot != std::string::npos)
                key.resize(dot);
            for (char& c : key) {
                if (c == '/')
                    c = '_';
            }

            auto texture = std::make_unique<RTexture>();
            texture->name = key;
            texture->filename = file;
            rm->AddRes(RES_TEXTURE, std::move(texture));

            auto sprite = std::make_unique<RSprite>();
            sprite->name = key;
            sprite->texname = key;
            rm->AddRes(RES_SPRITE, std::move(sprite));
        }
    }
    rm->AddRes(RES_SPTFOLDER, std::move(folder));
}

void ReadBlock(hgeResourceManager* rm, ScriptLexer& lx, int kind, const std::string& name, ResDesc* base)
{
    switch (kind) {
    case RES_RESOURCE: ReadFileBlock<RResource>(rm, lx, kind, name, base); break;
    case RES_TEXTURE: ReadTexture(rm, lx, name, base); break;
    case RES_EFFECT: ReadFileBlock<REffect>(rm, lx, kind, name, base); break;
    case RES_MUSIC: ReadMusic(rm, lx, name, base); break;
    case RES_STREAM: ReadFileBlock<RStream>(rm, lx, kind, name, base); break;
    case RES_TARGET: ReadTarget(rm, lx, name, base); break;
    case RES_SPRITE: ReadSprite(rm, lx, name, base); break;
    case RES_ANIMATION: ReadAnimation(rm, lx, name, base); break;
    case RES_FONT: ReadFont(rm, lx, name, base); break;
    case RES_PARTICLE: ReadParticle(rm, lx, name, base); break;
    case RES_DISTORT: ReadDistortion(rm, lx, name, base); break;
    case RES_STRTABLE: ReadFileBlock<RStringTable>(rm, lx, kind, name, base); break;
    case RES_SPTFOLDER: ReadSpriteFolder(rm, lx, name, base); break;
    default: break;
    }
}

// One statement "Kind name [: base] { parameters }", its keyword read.
void ParseStatement(hgeResourceManager* rm, ScriptLexer& lx, int kind)
{
    lx.GetToken();
    // Sprite folders all share one entry name, so a manager holds one.
    const std::string name = kind == RES_SPTFOLDER ? std::string("SPTFOLDER") : lx.TokenText();

    // Textures and sprites may be redefined; other kinds may not.
    if (kind != RES_TEXTURE && kind != RES_SPRITE && rm->FindRes(kind, name.c_str())) {
        lx.PostError("Resource ", " of the same type already has been defined.");
        SkipToStatement(lx);
        return;
    }

    lx.GetToken();
    ResDesc* base = nullptr;
    if (lx.TokenKind() == TOK_COLON) {
        lx.GetToken();
        base = rm->FindRes(kind, lx.TokenText().c_str());
        if (!base)
            lx.PostError("Base resource ", " is not defined.");
        lx.GetToken();
    }

    if (lx.TokenKind() != TOK_OPENBLOCK) {
        lx.PostError("Illegal resource syntax, ", " found; '{' expected.");
        SkipToStatement(lx);
        return;
    }
    ReadBlock(rm, lx, kind, name, base);
}

}  // namespace

void Parse(hgeResourceManager* rm, ScriptLexer* parent, const char* name)
{
    EngineRef hge;
    if (!rm || !hge)
        return;
    const char* scriptName = name ? name : "";

    // A script is read once per top-level parse, however often it is
    // included (itself included).
    if (rm->FindRes(RES_SCRIPT, scriptName)) {
        if (parent)
            parent->PostError("Script ", " already has been parsed.");
        return;
    }

    uint32_t size = 0;
    void* data = hge->Resource_Load(scriptName, &size);
    if (!data) {
        if (parent)
            parent->PostError("Script ", " not found.");
        else
            hge->System_Log("Script '%s' not found.", scriptName);
        return;
    }
    const std::string text(static_cast<const char*>(data), size);
    hge->Resource_Free(data);

    auto script = std::make_unique<RScript>();
    script->name = scriptName;
    rm->AddRes(RES_SCRIPT, std::move(script));

    ScriptLexer lx(scriptName, text.c_str());
    for (;;) {
        lx.GetToken();
        const int kind = lx.TokenKind();
        if (kind == TOK_END)
            return;
        if (kind == TOK_RES_INCLUDE) {
            lx.GetToken();
            const std::string included = lx.TokenText();
            Parse(rm, &lx, included.c_str());
        } else if (IsResourceToken(kind)) {
            ParseStatement(rm, lx, kind - TOK_RES_INCLUDE);
        } else {
            lx.PostError("Unrecognized resource specificator ", ".");
            do {
                lx.GetToken();
            } while (!IsResourceToken(lx.TokenKind()) && lx.TokenKind() != TOK_END);
            lx.PutBack();
        }
    }
}
