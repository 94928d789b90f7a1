#include "platform/forms/translations.h"

#include <QCoreApplication>
#include <QHash>
#include <QLibraryInfo>
#include <QTranslator>

namespace forms {

namespace {

// Texts of the toolkit that its Japanese translations leave in English: the print dialog's
// page range and the web engine's context menu (the engine ships no Japanese file).
class MissingJapanese : public QTranslator {
 public:
  explicit MissingJapanese(QObject* parent) : QTranslator(parent) {}
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* sourceText, const char* /*disambiguation*/,
                    int /*n*/) const override {
    return table().value(QByteArray(context) + '\x04' + sourceText);
  }

 private:
  static const QHash<QByteArray, QString>& table() {
    static const QHash<QByteArray, QString> texts = [] {
      const struct {
        const char* context;
        const char* source;
        const char* japanese;
      } rows[] = {
          {"QAbstractFileIconProvider", "Folder", "フォルダー"},
          {"QAbstractFileIconProvider", "File", "ファイル"},
          {"QAbstractFileIconProvider", "Drive", "ドライブ"},
          {"QPrintSettingsOutput", "Pages", "ページ指定"},
          {"RenderViewContextMenuQt", "Back", "戻る"},
          {"RenderViewContextMenuQt", "Forward", "進む"},
          {"RenderViewContextMenuQt", "Reload", "再読み込み"},
          {"RenderViewContextMenuQt", "Cut", "切り取り"},
          {"RenderViewContextMenuQt", "Copy", "コピー"},
          {"RenderViewContextMenuQt", "Paste", "貼り付け"},
          {"RenderViewContextMenuQt", "Undo", "元に戻す"},
          {"RenderViewContextMenuQt", "Redo", "やり直し"},
          {"RenderViewContextMenuQt", "Select all", "すべて選択"},
          {"RenderViewContextMenuQt", "Paste and match style", "書式なしで貼り付け"},
          {"RenderViewContextMenuQt", "Open link in new window", "リンクを新しいウィンドウで開く"},
          {"RenderViewContextMenuQt", "Open link in new tab", "リンクを新しいタブで開く"},
          {"RenderViewContextMenuQt", "Copy link address", "リンクのアドレスをコピー"},
          {"RenderViewContextMenuQt", "Save link", "リンク先を保存"},
          {"RenderViewContextMenuQt", "Copy image", "画像をコピー"},
          {"RenderViewContextMenuQt", "Copy image address", "画像のアドレスをコピー"},
          {"RenderViewContextMenuQt", "Save image", "画像を保存"},
          {"RenderViewContextMenuQt", "Copy media address", "メディアのアドレスをコピー"},
          {"RenderViewContextMenuQt", "Show controls", "コントロールを表示"},
          {"RenderViewContextMenuQt", "Loop", "ループ再生"},
          {"RenderViewContextMenuQt", "Save media", "メディアを保存"},
          {"RenderViewContextMenuQt", "Inspect", "検証"},
          {"RenderViewContextMenuQt", "Exit full screen", "全画面表示を終了"},
          {"RenderViewContextMenuQt", "Save page", "ページを保存"},
          {"RenderViewContextMenuQt", "View page source", "ページのソースを表示"},
      };
      QHash<QByteArray, QString> out;
      for (const auto& r : rows)
        out.insert(QByteArray(r.context) + '\x04' + r.source, QString::fromUtf8(r.japanese));
      return out;
    }();
    return texts;
  }
};

}  // namespace

bool installJapaneseTranslations() {
  static QTranslator* translator = nullptr;
  if (translator) return true;
  // Installed first, so that the toolkit's own translations are asked before it.
  static const bool missingInstalled =
      QCoreApplication::installTranslator(new MissingJapanese(QCoreApplication::instance()));
  Q_UNUSED(missingInstalled);
  auto* t = new QTranslator(QCoreApplication::instance());
  // qtbase holds the file, print and standard dialogs.
  if (!t->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete t;
    return false;
  }
  QCoreApplication::installTranslator(t);
  translator = t;
  return true;
}

}  // namespace forms
