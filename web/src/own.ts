// 自分の表で探索 as a page of its own (own.html): the learner's keys typed, pasted, opened from a
// file or taken from an example, made a table, sorted, saved, and searched by the same lesson
// as the main page's (Lesson.startOwn). The keys are read, judged and summed up by the C++
// (learning/own_keys.h, own_table_texts.h); this script only draws the rows and walks each
// search's steps, one modal prompt at a time. It runs beside page.js, whose helpers it uses.

interface OwnTexts {
    caption: string; keysLabel: string; keysDescription: string;
    make: string; makeDescription: string; open: string; openDescription: string;
    save: string; saveDescription: string; saveFileName: string; sort: string; sortDescription: string;
    examplesLabel: string; exampleDescription: string; keyLabel: string; countLabel: string; tableName: string;
    storedHeading: string; searchTab: string;
    unsortedBinary: string; yes: string; no: string;
    examples: string[]; longestKey: number; mostFileBytes: number;
}

// 衝突と探査's words (learning/collision_texts.h).
interface CollisionTexts {
    caption: string; cellsLabel: string; cellsDescription: string; ruleLabel: string; ruleDescription: string;
    collisionLabel: string; collisionDescription: string; insert: string; empty: string; emptyDescription: string;
    keyLabel: string; search: string; searchDescription: string; delete: string; deleteDescription: string;
    tableName: string; marker: string; deleted: string; procedure: string; record: string; variables: string;
    rules: string[]; ways: string[]; fewestCells: number; mostCells: number;
}

// A hash table's cells: [text, 削除済み] by address - 1.
type HashCells = [string, boolean][];

interface CollisionStatus { cells: HashCells; next: string; insertable: boolean; counter: string; load: string; cellCount: number }

interface CollisionStepShown {
    text: string; record: string; colors: [number, number][]; counter: string; changed: boolean;
    line: number | null; variables: [string, string][];
}

// One operation walked: its pauses, the table before and after it, its procedure.
interface CollisionWalk {
    steps: CollisionStepShown[]; before: HashCells; beforeLoad: string; comments: string[]; lines: string[];
    status: CollisionStatus;
}

// What a replacement of the table did: the rows (the sentinel's last) and the words, or only
// the refusal (table null), the table kept.
interface OwnReplaced {
    table: string[] | null; summary?: string; keys?: string; message: string; collisions?: CollisionStatus;
}

interface OwnLessonHandle extends LessonHandle {
    startOwn(method: number, key: string): boolean;
    ownFromText(text: string): OwnReplaced;
    ownFromFile(bytes: Uint8Array, name: string): OwnReplaced;
    ownExample(index: number): OwnReplaced | null;
    ownSort(): OwnReplaced;
    ownKeysText(): string;
    ownAscending(): boolean;
    collisionSettings(cells: number, rule: number, way: number): CollisionStatus;
    collisionInsert(): CollisionWalk | null;
    collisionSearch(key: string): CollisionWalk;
    collisionDelete(key: string): CollisionWalk;
}

// An address cell in a colour (0 white, 1 green, 2 red), its colour said after its number.
const colorWords = ['white', 'green', 'red'];
function paintCell(cell: HTMLElement, address: number, color: number, colors: string[], names: string[]): void {
    cell.style.backgroundColor = colors[color];
    cell.dataset.color = colorWords[color];
    cell.setAttribute('aria-label', `${address}${names[color]}`);
}

// A thousand rows do not fit: the row of `cell` is scrolled into view within `scroller`, below
// the headings that stay at its top.
function rowIntoView(scroller: HTMLElement, cell: HTMLElement): void {
    const row = cell.getBoundingClientRect();
    const box = scroller.getBoundingClientRect();
    const top = box.top + scroller.querySelector('thead')!.getBoundingClientRect().height;
    if (row.top < top) {
        scroller.scrollTop -= top - row.top;
    } else if (row.bottom > box.top + scroller.clientHeight) {
        scroller.scrollTop += row.bottom - (box.top + scroller.clientHeight);
    }
}

// 衝突と探査: the own table's keys hashed into M cells, one operation at a time, each pause a
// prompt of the page's; the cells, 手順 and the record as CollisionSteps says.
class Collisions {
    readonly root: HTMLElement;
    private readonly cells: HTMLInputElement;
    private readonly rule: HTMLSelectElement;
    private readonly way: HTMLSelectElement;
    private readonly next: HTMLElement;
    private readonly insert: HTMLButtonElement;
    private readonly key: HTMLInputElement;
    private readonly counter: HTMLElement;
    private readonly load: HTMLElement;
    private readonly rows: HTMLTableSectionElement;
    private readonly scroller: HTMLElement;
    private readonly procedure: HTMLOListElement;
    private readonly variables: HTMLElement;
    private readonly record: HTMLOListElement;
    // What each cell shows now, so that a step rewrites only the cells it changes.
    private shown: HashCells = [];
    private addressCells: HTMLTableCellElement[] = [];
    private keyCells: HTMLTableCellElement[] = [];

    constructor(private readonly lesson: OwnLessonHandle, private readonly t: CollisionTexts, addressHeading: string,
        storedHeading: string, private readonly colors: string[], private readonly colorNames: string[],
        private readonly busy: () => boolean, private readonly prompt: (text: string, then: () => void) => void) {
        this.root = element('section', { id: 'own-collisions', role: 'tabpanel', 'aria-labelledby': 'own-tab-1', hidden: '' });
        const field = (label: string, control: HTMLElement) => {
            const wrap = element('label', { class: 'own-field' });
            wrap.append(element('span', {}, label), control);
            return wrap;
        };
        this.cells = element('input', {
            id: 'collision-cells', type: 'number', min: String(t.fewestCells), max: String(t.mostCells), step: '1',
            inputmode: 'numeric', 'aria-description': t.cellsDescription,
        });
        this.rule = element('select', { id: 'collision-rule', 'aria-description': t.ruleDescription });
        t.rules.forEach((name, index) => this.rule.append(element('option', { value: String(index) }, name)));
        this.way = element('select', { id: 'collision-way', 'aria-description': t.collisionDescription });
        t.ways.forEach((name, index) => this.way.append(element('option', { value: String(index) }, name)));
        for (const control of [this.cells, this.rule, this.way]) {
            control.addEventListener('change', () => this.settingsChanged());
        }
        const settings = element('div', { class: 'own-buttons' });
        settings.append(field(t.cellsLabel, this.cells), field(t.ruleLabel, this.rule), field(t.collisionLabel, this.way));

        this.next = element('p', { id: 'collision-next' });
        this.insert = this.button(t.insert, '', () => this.walk(this.lesson.collisionInsert()));
        this.insert.id = 'collision-insert';
        this.insert.setAttribute('aria-describedby', 'collision-next');
        const empty = this.button(t.empty, t.emptyDescription, () => this.settingsChanged());
        const inserting = element('div', { class: 'own-buttons' });
        inserting.append(this.insert, empty);

        this.key = element('input', { id: 'collision-key', type: 'text', autocomplete: 'off', spellcheck: 'false', lang: 'ja' });
        const keyRow = element('div', { class: 'own-buttons' });
        const search = this.button(t.search, t.searchDescription, () => this.walk(this.lesson.collisionSearch(this.key.value)));
        // Enter in the box searches, as on the desktop.
        this.key.addEventListener('keydown', (event) => {
            if (event.key === 'Enter' && !event.isComposing) {
                event.preventDefault();
                search.focus();
                search.click();
            }
        });
        keyRow.append(field(t.keyLabel, this.key), search,
            this.button(t.delete, t.deleteDescription, () => this.walk(this.lesson.collisionDelete(this.key.value))));

        this.counter = element('output', { id: 'collision-counter' });
        this.load = element('output', { id: 'collision-load' });
        const figures = element('p', { class: 'own-figures' });
        figures.append(this.counter, this.load);

        const table = element('table', { id: 'collision-table' });
        const head = element('thead');
        const headRow = element('tr');
        headRow.append(element('th', { scope: 'col' }, addressHeading), element('th', { scope: 'col' }, storedHeading));
        head.append(headRow);
        this.rows = element('tbody');
        table.append(head, this.rows);
        this.scroller = element('div', { class: 'own-scroller', tabindex: '0', role: 'region', 'aria-label': t.tableName });
        this.scroller.append(table);

        const left = element('div', { class: 'own-column' });
        left.append(settings, this.next, inserting, keyRow, figures, this.scroller);

        this.procedure = element('ol', { id: 'collision-procedure', class: 'own-list', 'aria-labelledby': 'collision-procedure-heading' });
        this.variables = element('p', { id: 'collision-variables' });
        this.record = element('ol', { id: 'collision-record', class: 'own-list', 'aria-labelledby': 'collision-record-heading', tabindex: '0' });
        const right = element('div', { class: 'own-column' });
        right.append(element('h2', { id: 'collision-procedure-heading' }, t.procedure), this.procedure,
            element('h2', {}, t.variables), this.variables,
            element('h2', { id: 'collision-record-heading' }, t.record), this.record);
        this.root.append(left, right);
    }

    private button(caption: string, description: string, act: () => void): HTMLButtonElement {
        const made = element('button', description ? { type: 'button', 'aria-description': description } : { type: 'button' }, caption);
        made.addEventListener('click', () => {
            if (!this.busy()) {
                act();
            }
        });
        return made;
    }

    // Where a prompt leaves 手順 and the variables in view: the record's top.
    promptTop(): number {
        return Math.round(this.record.getBoundingClientRect().top);
    }

    // A new table of keys: the settings it starts with.
    reset(status: CollisionStatus): void {
        this.cells.value = String(status.cellCount);
        this.rule.value = '0';
        this.way.value = '0';
        this.record.replaceChildren();
        this.procedure.replaceChildren();
        this.variables.textContent = '';
        this.showStatus(status, true);
    }

    private settingsChanged(): void {
        if (this.busy()) {
            return;
        }
        const cells = Math.round(Number(this.cells.value));
        this.showStatus(this.lesson.collisionSettings(Number.isFinite(cells) ? cells : this.t.fewestCells,
            Number(this.rule.value), Number(this.way.value)), true);
    }

    private showStatus(status: CollisionStatus, fresh = false): void {
        this.cells.value = String(status.cellCount);
        this.showCells(status.cells);
        if (fresh) {
            this.paint([]);
        }
        this.next.textContent = status.next;
        this.insert.disabled = !status.insertable;
        this.counter.textContent = status.counter;
        this.load.textContent = status.load;
    }

    // The cells as they are to show: the rows made again only where M changed.
    private showCells(cells: HashCells): void {
        if (cells.length !== this.shown.length) {
            const fragment = document.createDocumentFragment();
            this.addressCells = [];
            this.keyCells = [];
            cells.forEach((_, index) => {
                const row = element('tr');
                const address = element('td', { class: 'address' }, String(index + 1));
                const stored = element('td', { class: 'letter' });
                row.append(address, stored);
                fragment.append(row);
                this.addressCells.push(address);
                this.keyCells.push(stored);
            });
            this.rows.replaceChildren(fragment);
            this.shown = cells.map(() => ['', false]);
            this.paint([]);
        }
        cells.forEach(([text, deleted], index) => {
            if (this.shown[index][0] !== text || this.shown[index][1] !== deleted) {
                this.keyCells[index].textContent = text;
                this.keyCells[index].classList.toggle('deleted', deleted);
            }
        });
        this.shown = cells;
    }

    // The step's colours, every other cell white.
    private paint(colors: [number, number][]): void {
        this.addressCells.forEach((cell, index) => {
            const color = colors.find(([address]) => address === index + 1)?.[1] ?? 0;
            if (cell.dataset.color !== colorWords[color]) {
                paintCell(cell, index + 1, color, this.colors, this.colorNames);
            }
        });
        const last = colors[colors.length - 1];
        if (last) {
            rowIntoView(this.scroller, this.addressCells[last[0] - 1]);
        }
    }

    // Walks an operation's pauses, one prompt each, then shows the table as it left it.
    private walk(walk: CollisionWalk | null): void {
        if (!walk) {
            return;
        }
        this.procedure.replaceChildren(...walk.comments.map((line) => element('li', { class: 'comment' }, line)),
            ...walk.lines.map((line) => element('li', {}, line)));
        const lines = [...this.procedure.querySelectorAll('li:not(.comment)')];
        const step = (index: number) => {
            if (index >= walk.steps.length) {
                this.showStatus(walk.status);
                return;
            }
            const shown = walk.steps[index];
            this.showCells(shown.changed ? walk.status.cells : walk.before);
            this.load.textContent = shown.changed ? walk.status.load : walk.beforeLoad;
            this.paint(shown.colors);
            this.counter.textContent = shown.counter;
            lines.forEach((line, at) => {
                const marked = at === shown.line;
                line.classList.toggle('current', marked);
                line.setAttribute('aria-current', marked ? 'step' : 'false');
                line.firstChild?.remove();
                line.prepend(document.createTextNode((marked ? this.t.marker : '') + walk.lines[at]));
            });
            this.variables.textContent = shown.variables.map(([name, value]) => `${name} = ${value}`).join(', ');
            const line = element('li', {}, shown.record);
            this.record.append(line);
            scrollWithin(this.record, line);
            this.prompt(shown.text, () => step(index + 1));
        };
        step(0);
    }
}

class OwnPage {
    private readonly lesson: OwnLessonHandle;
    private readonly own: OwnTexts;
    private readonly rows: HTMLTableSectionElement;
    private readonly scroller: HTMLElement;
    private addressCells: HTMLTableCellElement[] = [];
    private letterCells: HTMLTableCellElement[] = [];
    private readonly keys: HTMLTextAreaElement;
    private readonly key: HTMLInputElement;
    private readonly counter: HTMLOutputElement;
    private readonly summary: HTMLElement;
    private readonly message: HTMLElement;
    private readonly file: HTMLInputElement;
    private readonly prompt: HTMLElement;
    private readonly promptText: HTMLElement;
    private readonly promptOk: HTMLButtonElement;
    private readonly confirmBox: HTMLElement;
    private readonly collisions: Collisions;
    private onOk: (() => void) | null = null;
    private returnFocus: HTMLElement | null = null;
    private reading = false;

    constructor(module: QuorvaneModule, private readonly texts: Texts) {
        this.lesson = new module.Lesson() as OwnLessonHandle;
        const own = this.own = texts.own;
        document.title = `${own.caption} - ${texts.title}`;
        const root = byId('own');
        root.textContent = '';

        const header = element('header', { class: 'bar' });
        const tabs = element('div', { role: 'tablist', id: 'own-tabs' });
        header.append(element('h1', {}, own.caption), tabs, element('a', { href: './', id: 'own-back' }, texts.caption));

        // The search: the key, the methods, the counter and the table.
        const search = element('section', { id: 'own-search', 'aria-label': texts.title });
        this.key = element('input', {
            id: 'own-key', type: 'text', autocomplete: 'off', autocapitalize: 'off', spellcheck: 'false', lang: 'ja',
            maxlength: String(own.longestKey),
        });
        const methods = element('div', { class: 'own-methods' });
        texts.methods.forEach((name, method) => {
            const button = element('button', { type: 'button', class: 'method', 'data-method': String(method) }, name);
            button.addEventListener('click', () => this.search(method, button));
            methods.append(button);
        });
        this.counter = element('output', { id: 'own-counter' });
        const count = element('p', { id: 'own-count' });
        count.append(element('span', { id: 'own-count-label' }, own.countLabel), this.counter);
        this.counter.setAttribute('aria-labelledby', 'own-count-label');
        const table = element('table', { id: 'own-table', 'aria-label': own.tableName });
        const head = element('thead');
        const headRow = element('tr');
        headRow.append(element('th', { scope: 'col' }, texts.addressHeading), element('th', { scope: 'col' }, own.storedHeading));
        head.append(headRow);
        this.rows = element('tbody');
        table.append(head, this.rows);
        // Only the rows scroll: a thousand keys do not fit the page.
        this.scroller = element('div', { id: 'own-scroller', class: 'own-scroller', tabindex: '0', role: 'region', 'aria-label': own.tableName });
        this.scroller.append(table);
        search.append(element('label', { for: 'own-key' }, plain(own.keyLabel)), this.key, methods, count, this.scroller);

        // The keys and what to do with them.
        const data = element('section', { id: 'own-data', 'aria-label': plain(own.keysLabel) });
        this.keys = element('textarea', {
            id: 'own-keys', wrap: 'off', spellcheck: 'false', lang: 'ja', 'aria-description': own.keysDescription,
        });
        const button = (caption: string, description: string, act: () => void): HTMLButtonElement => {
            const made = element('button', { type: 'button', 'aria-description': description }, plain(caption));
            made.addEventListener('click', () => {
                if (!this.busy()) {
                    act();
                }
            });
            return made;
        };
        this.file = element('input', { type: 'file', accept: '.txt,.csv,text/plain,text/csv', hidden: '', id: 'own-file' });
        this.file.addEventListener('change', () => this.openFile());
        const fileButtons = element('div', { class: 'own-buttons' });
        fileButtons.append(
            button(own.make, own.makeDescription, () => this.replace(this.lesson.ownFromText(this.keys.value))),
            button(own.open, own.openDescription, () => this.file.click()),
            button(own.save, own.saveDescription, () => download(own.saveFileName, this.lesson.ownKeysText(), 'text/plain;charset=utf-8')),
            button(own.sort, own.sortDescription, () => this.replace(this.lesson.ownSort())),
            this.file);
        const examples = element('div', { class: 'own-buttons', role: 'group', 'aria-label': own.examplesLabel });
        examples.append(element('span', { 'aria-hidden': 'true' }, own.examplesLabel));
        own.examples.forEach((name, index) => examples.append(button(name, own.exampleDescription,
            () => this.replace(this.lesson.ownExample(index)!))));
        this.summary = element('p', { id: 'own-summary' });
        this.message = element('p', { id: 'own-message', role: 'status' });
        data.append(element('label', { for: 'own-keys' }, plain(own.keysLabel)), this.keys, fileButtons, examples,
            this.summary, this.message);

        const main = element('main', { id: 'own-main', role: 'tabpanel', 'aria-labelledby': 'own-tab-0' });
        main.append(search, data);
        this.collisions = new Collisions(this.lesson, texts.collision, texts.addressHeading, own.storedHeading,
            texts.colors, texts.colorNames, () => this.busy(), (text, then) => this.show(text, then));
        // The two views, as the desktop's tabs: the search, and 衝突と探査 over the same keys.
        const panels = [main, this.collisions.root];
        const tabButtons = [own.searchTab, texts.collision.caption].map((caption, index) => {
            const tab = element('button', {
                type: 'button', role: 'tab', id: `own-tab-${index}`, 'aria-selected': String(index === 0),
                'aria-controls': index === 0 ? 'own-main' : 'own-collisions', tabindex: index === 0 ? '0' : '-1',
            }, caption);
            tab.addEventListener('click', () => select(index));
            tab.addEventListener('keydown', (event) => {
                if (event.key === 'ArrowRight' || event.key === 'ArrowLeft') {
                    event.preventDefault();
                    select(1 - index);
                    tabButtons[1 - index].focus();
                }
            });
            return tab;
        });
        const select = (index: number) => {
            if (this.busy()) {
                return;
            }
            tabButtons.forEach((tab, at) => {
                tab.setAttribute('aria-selected', String(at === index));
                tab.tabIndex = at === index ? 0 : -1;
                panels[at].hidden = at !== index;
            });
        };
        tabs.append(...tabButtons);

        // The search's prompt, as the main page's: modal, OK alone, beside the table.
        this.prompt = element('div', {
            id: 'prompt', role: 'alertdialog', 'aria-modal': 'true', 'aria-labelledby': 'prompt-caption',
            'aria-describedby': 'prompt-text', hidden: '',
        });
        this.promptText = element('p', { id: 'prompt-text' });
        this.promptOk = element('button', { type: 'button', id: 'prompt-ok' }, texts.ok);
        this.prompt.append(element('h2', { id: 'prompt-caption' }, texts.title), this.promptText, this.promptOk);
        this.promptOk.addEventListener('click', () => this.dismiss());

        // The binary search on a table out of order asks first; いいえ is the default.
        this.confirmBox = element('div', {
            id: 'own-confirm', role: 'alertdialog', 'aria-modal': 'true', 'aria-labelledby': 'own-confirm-caption',
            'aria-describedby': 'own-confirm-text', hidden: '', class: 'own-dialog',
        });
        const yes = element('button', { type: 'button', id: 'own-yes' }, own.yes);
        const no = element('button', { type: 'button', id: 'own-no' }, own.no);
        const answers = element('div', { class: 'own-buttons' });
        answers.append(yes, no);
        this.confirmBox.append(element('h2', { id: 'own-confirm-caption' }, own.caption),
            element('p', { id: 'own-confirm-text' }, own.unsortedBinary), answers);

        root.append(header, main, this.collisions.root, element('div', { id: 'shield', hidden: '' }), this.prompt, this.confirmBox);

        for (const box of [this.prompt, this.confirmBox]) {
            box.addEventListener('keydown', (event) => {
                const controls = [...box.querySelectorAll<HTMLButtonElement>('button')];
                if (event.key === 'Tab') {
                    // The focus goes round the dialog's own buttons.
                    event.preventDefault();
                    const at = controls.indexOf(document.activeElement as HTMLButtonElement);
                    const step = event.shiftKey ? controls.length - 1 : 1;
                    controls[(at + step) % controls.length].focus();
                } else if (event.key === 'Escape') {
                    event.preventDefault();  // closing the box: OK, or いいえ
                    controls[controls.length - 1].click();
                }
            });
        }
        byId('shield').addEventListener('mousedown', (event) => {
            event.preventDefault();
            this.focusDialog();
        });
        document.addEventListener('focusin', (event) => {
            const open = this.openDialog();
            if (open && !open.contains(event.target as Node)) {
                this.focusDialog();
            }
        });

        this.replace(this.lesson.ownExample(0)!);
        this.message.textContent = '';
        this.key.focus();
        probe.ready = true;
    }

    // Whether a search, a prompt or a question holds the page: nothing may start or change.
    private busy(): boolean {
        return this.openDialog() !== null || this.lesson.running() || this.reading;
    }

    private openDialog(): HTMLElement | null {
        return !this.prompt.hidden ? this.prompt : !this.confirmBox.hidden ? this.confirmBox : null;
    }

    private focusDialog(): void {
        const open = this.openDialog();
        (open === this.confirmBox ? byId('own-no') : this.promptOk).focus();
    }

    // A new table: its rows made once, here; a search then changes only the cells it colours.
    private replace(replaced: OwnReplaced): void {
        this.message.textContent = replaced.message;
        if (replaced.table === null) {
            return;
        }
        const fragment = document.createDocumentFragment();
        this.addressCells = [];
        this.letterCells = [];
        replaced.table.forEach((letter, index) => {
            const row = element('tr');
            const address = element('td', { class: 'address' }, String(index + 1));
            const stored = element('td', { class: 'letter' }, letter);
            row.append(address, stored);
            fragment.append(row);
            this.addressCells.push(address);
            this.letterCells.push(stored);
            this.paint(index + 1, 0);
        });
        this.rows.replaceChildren(fragment);
        this.scroller.scrollTop = 0;
        this.summary.textContent = replaced.summary!;
        this.scroller.setAttribute('aria-description', replaced.summary!);
        this.keys.value = replaced.keys!;
        this.counter.textContent = '';
        this.collisions.reset(replaced.collisions!);
    }

    private openFile(): void {
        const chosen = this.file.files?.[0];
        this.file.value = '';
        if (!chosen || this.busy()) {
            return;
        }
        this.reading = true;
        // One byte more than is read whole, so that the C++ can tell a file that is too large.
        chosen.slice(0, this.own.mostFileBytes + 1).arrayBuffer().then((bytes) => {
            this.reading = false;
            this.replace(this.lesson.ownFromFile(new Uint8Array(bytes), chosen.name));
        }, () => {
            this.reading = false;
        });
    }

    private paint(address: number, color: number): void {
        const cell = this.addressCells[address - 1];
        if (!cell) {
            return;
        }
        paintCell(cell, address, color, this.texts.colors, this.texts.colorNames);
        if (color === 2) {
            rowIntoView(this.scroller, cell);
        }
    }

    private search(method: number, button: HTMLButtonElement): void {
        if (this.busy()) {
            return;
        }
        this.returnFocus = button;
        if (method === 1 && !this.lesson.ownAscending()) {
            this.confirm(() => this.begin(method));
            return;
        }
        this.begin(method);
    }

    private begin(method: number): void {
        if (this.lesson.startOwn(method, this.key.value)) {
            this.walk();
        }
    }

    private confirm(then: () => void): void {
        this.hold(true);
        this.confirmBox.hidden = false;
        const answer = (go: boolean) => {
            this.confirmBox.hidden = true;
            this.hold(false);
            if (go) {
                then();
            } else {
                this.returnFocus?.focus();
            }
        };
        byId('own-yes').onclick = () => answer(true);
        byId('own-no').onclick = () => answer(false);
        byId('own-no').focus();
    }

    private walk(): void {
        const step = this.lesson.advance();
        for (const [op, address, value] of step.calls) {
            if (op === 'color') {
                this.paint(address, value as number);
            } else if (op === 'letter') {
                this.letterCells[address - 1].textContent = value as string;
            } else if (op === 'counter') {
                this.counter.textContent = value as string;
            }
        }
        if (!step.pause) {
            return;
        }
        this.show(step.pause.text, () => this.walk());
    }

    // A prompt, OK going on with `then`; beside the table in view.
    private show(text: string, then: () => void): void {
        this.onOk = then;
        if (this.prompt.hidden) {
            if (document.activeElement instanceof HTMLButtonElement && !this.confirmBox.contains(document.activeElement)) {
                this.returnFocus = document.activeElement;
            }
            this.promptText.removeAttribute('aria-live');
            this.hold(true);
            // Beside the table, never over a cell the learner is asked to look at.
            const table = [...document.querySelectorAll<HTMLElement>('.own-scroller')].find((box) => box.offsetParent !== null)!;
            this.prompt.style.setProperty('--prompt-left', `${Math.round(table.getBoundingClientRect().right + 16)}px`);
            // In 衝突と探査, below 手順 and its variables, which the prompt speaks of.
            const below = this.collisions.root.hidden ? null : this.collisions.promptTop();
            this.prompt.classList.toggle('below', below !== null);
            this.prompt.style.setProperty('--prompt-top', `${below ?? 0}px`);
            this.prompt.hidden = false;
        } else {
            this.promptText.setAttribute('aria-live', 'assertive');
        }
        this.promptText.textContent = text;
        probe.prompts.push(text);
        this.promptOk.focus();
        probe.shownAt = performance.now();
    }

    // OK: the walk goes on; where it shows no further prompt, the box closes and the focus
    // goes back to the button that started it.
    private dismiss(): void {
        const then = this.onOk;
        this.onOk = null;
        then?.();
        if (this.onOk === null) {
            this.prompt.hidden = true;
            this.hold(false);
            (this.returnFocus ?? this.key).focus();
        }
    }

    // A dialog open: the page behind it inert, a click beside it caught.
    private hold(held: boolean): void {
        for (const part of [byId('own-main'), this.collisions.root, document.querySelector<HTMLElement>('#own header')!]) {
            part.inert = held;
        }
        byId('shield').hidden = !held;
    }
}

function startOwn(): void {
    if (typeof document === 'undefined' || !document.getElementById('own')) {
        return;
    }
    createQuorvane({}).then((module) => {
        new OwnPage(module, module.texts());
    });
    if ('serviceWorker' in navigator && location.protocol.startsWith('http')) {
        navigator.serviceWorker.register('sw.js').catch(() => undefined);
    }
}

startOwn();
